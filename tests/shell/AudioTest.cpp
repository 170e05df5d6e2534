/*
 * Checks how the volume sliders and the music choice reach the audio sources, including what a
 * newly built manager takes over from the preferences.
 */
#include "core/Hooks.h"
#include "engine/platform/Preferences.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/SoundManager.h"

TEST(Audio, AnEffectPlaysAtItsOwnVolumeTimesTheSlider)
{
    AudioManager audio;
    SoundManager sounds;
    audio.SetSFXVolume(0.5f);

    // With the slider at 0.5, the whistle's 0.3 means a volume of its own of 0.6, and the coin's
    // 0.5 means 1.
    sounds.Whistle();
    EXPECT_FLOAT_EQ(sounds.audioSource.Volume(), 0.3f);

    Hooks::OnCoinSound.Raise();
    EXPECT_EQ(sounds.audioSource.Clip(), "coin");
    EXPECT_FLOAT_EQ(sounds.audioSource.Volume(), 0.5f);
}

TEST(Audio, TheChosenMusicReturnsAfterAMatchAndAfterARestart)
{
    // A mode left by an earlier test would replace the instrumental default expected below.
    Preferences::DeleteKey("MusicMode");
    AudioManager audio;
    EXPECT_EQ(audio.musicSource.Clip(), "music_instrumental");
    audio.SetMusicModeFromToggle(false);
    audio.SetMusicVolume(0.25f);

    audio.ActiveStadium(true);
    EXPECT_TRUE(audio.stadium.IsLooping() && !audio.musicSource.IsLooping());
    audio.ActiveStadium(false);
    EXPECT_TRUE(audio.musicSource.IsLooping() && !audio.stadium.IsLooping());

    const AudioManager nextRun;
    EXPECT_EQ(nextRun.musicSource.Clip(), "music_vocal");
    EXPECT_FLOAT_EQ(nextRun.musicSource.Volume(), 0.25f);
}
