/*
 * Plays effects through one source and subscribes to two hooks, so code that raises them needs no
 * reference to this class.
 */
#include "shell/audio/SoundManager.h"

#include "core/Hooks.h"
#include "shell/audio/AudioManager.h"

SoundManager::SoundManager()
{
    Listen(Hooks::OnBuySound, &SoundManager::Buy);
    Listen(Hooks::OnCoinSound, &SoundManager::Coin);
}

void SoundManager::Nowruz()
{
    audioSource.Stop();
    Play("nowruz");
}

void SoundManager::Play(const QString& clip, float volume)
{
    // Without an AudioManager, the effect plays at its own volume.
    const AudioManager* audio = AudioManager::Find();
    audioSource.SetVolume(audio ? volume * audio->view.sfxVolume : volume);
    audioSource.PlayOneShot(clip);
}
