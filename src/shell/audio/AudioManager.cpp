/*
 * Keeps three things in step: the view, the audio sources and the saved preferences. The
 * constructor loads the preferences, and each setter updates the view first, because ApplyVolumes
 * and PlayMusic read their values from it.
 */
#include "shell/audio/AudioManager.h"

#include "engine/platform/Preferences.h"

namespace {

constexpr auto MusicVolumeKey = "MusicVolume";
constexpr auto SfxVolumeKey = "SFXVolume";
constexpr auto MusicModeKey = "MusicMode";

} // namespace

AudioManager::AudioManager()
{
    // With nothing saved yet, both volumes start at full and the instrumental track is chosen.
    view.musicVolume = Preferences::GetFloat(MusicVolumeKey, 1);
    view.sfxVolume = Preferences::GetFloat(SfxVolumeKey, 1);
    view.musicToggle = Preferences::GetInt(MusicModeKey, 1) == 1;
    // Volumes are set before the music starts, so it does not begin at a level the user had turned
    // down.
    ApplyVolumes();
    PlayMusic();
}

void AudioManager::SetMusicVolume(float value)
{
    view.musicVolume = value;
    ApplyVolumes();
    Preferences::SetFloat(MusicVolumeKey, value);
}

void AudioManager::SetSFXVolume(float value)
{
    view.sfxVolume = value;
    ApplyVolumes();
    Preferences::SetFloat(SfxVolumeKey, value);
}

void AudioManager::SetMusicModeFromToggle(bool isInstrumental)
{
    view.musicToggle = isInstrumental;
    Preferences::SetInt(MusicModeKey, isInstrumental ? 1 : 0);
    PlayMusic();
}

void AudioManager::PlaySFX(const QString& clip)
{
    // An empty name means no sound, so callers need not check for it.
    if (!clip.isEmpty())
        sfxSource.PlayOneShot(clip);
}

void AudioManager::ActiveStadium(bool isActive)
{
    if (isActive) {
        musicSource.Stop();
        stadium.PlayLoop("ambience");
        return;
    }
    // Music that is already looping is left alone, so a call with false does not restart the track
    // from its beginning.
    if (!musicSource.IsLooping())
        PlayMusic();
    stadium.Stop();
}

void AudioManager::ApplyVolumes()
{
    musicSource.SetVolume(view.musicVolume);
    sfxSource.SetVolume(view.sfxVolume);
    // The stadium ambience follows the effects volume, not the music volume.
    stadium.SetVolume(view.sfxVolume);
}

void AudioManager::PlayMusic()
{
    musicSource.PlayLoop(view.musicToggle ? "music_instrumental" : "music_vocal");
}
