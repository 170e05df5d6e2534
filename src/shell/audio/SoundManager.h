/*
 * Gives each effect a named method, so callers know neither clip names nor volumes. All of them
 * end in Play, and the described ones can also be triggered by controls.
 */
#pragma once

#include "engine/scene/SceneSingleton.h"
#include "engine/services/AudioSource.h"

/// The one-shot effects. Each has its own volume, which the user's effects volume scales.
class SoundManager : public SceneSingleton<SoundManager> {
public:
    // Shared by all effects, which is why Nowruz can silence them with one stop.
    AudioSource audioSource;

    SoundManager();

    void Click() { Play("click2"); }
    // Raised through a hook, as is Coin, so neither needs to be in the description below.
    void Buy() { Play("buy"); }
    void Coin() { Play("coin"); }
    void Energy() { Play("coin"); }
    void Upgrade() { Play("upgrade"); }
    void Error() { Play("error"); }
    void Warning() { Play("error"); }
    // Quieter than most: with the user's volume at 0.5 it plays at 0.6 × 0.5 = 0.3.
    void Whistle() { Play("whistle", 0.6f); }
    void Goal() { Play("goal"); }
    void Pass() { Play("pass", 0.5f); }
    // The same clip as Pass at a lower volume, so moving the ball sounds softer than passing it.
    void MoveBall() { Play("pass", 0.2f); }
    void Kick() { Play("kick"); }
    void Goalchance() { Play("goalchance"); }
    void Stadium() { Play("stadium"); }
    void Ole() { Play("ole"); }
    void Cheer() { Play("cheer"); }
    void PackCharge() { Play("pack_charge"); }
    void PackClue() { Play("pack_clue"); }
    void PackReveal() { Play("pack_reveal"); }

    /// Silences the other effects first.
    void Nowruz();

private:
    void Play(const QString& clip, float volume = 1);
};

BOOST_DESCRIBE_STRUCT(SoundManager, (), (Click, Energy, Upgrade, Stadium, Ole, Cheer, Nowruz))
