#pragma once

#include "engine/scene/SceneSingleton.h"
#include "engine/services/AudioSource.h"

/// Plays the music, or the stadium during a match, and keeps the user's two volumes and choice of track.
class AudioManager : public SceneSingleton<AudioManager> {
public:
    struct View {
        float musicVolume = 1;
        float sfxVolume = 1;
        /// On for the instrumental track, off for the one with vocals.
        bool musicToggle = true;
    } view;

    AudioSource musicSource;
    AudioSource sfxSource;
    AudioSource stadium;

    AudioManager();

    void SetMusicVolume(float value);
    void SetSFXVolume(float value);
    void SetMusicModeFromToggle(bool isInstrumental);
    void PlaySFX(const QString& clip);
    void ActiveStadium(bool isActive);

private:
    void ApplyVolumes();
    void PlayMusic();
};

BOOST_DESCRIBE_STRUCT(AudioManager::View, (), (musicVolume, sfxVolume, musicToggle))
BOOST_DESCRIBE_STRUCT(AudioManager, (), (SetMusicVolume, SetSFXVolume, SetMusicModeFromToggle, PlaySFX))
