#pragma once

#include <QString>

#include <map>
#include <memory>

class QSoundEffect;

/// Plays the clips of the content's sounds folder, by name: one in a loop, and any number once on top of it.
/// With no sound device, or with the setting "sound" at "off", it keeps its state and stays silent.
class AudioSource {
public:
    AudioSource();
    ~AudioSource();

    /// Starts the clip from its beginning, in place of what was playing.
    void PlayLoop(const QString& clip);
    void PlayOneShot(const QString& clip);
    void Stop();
    void SetVolume(float volume);

    bool IsLooping() const { return _isLooping; }
    float Volume() const { return _volume; }

    /// The clip that was started last.
    const QString& Clip() const { return _clip; }

private:
    QSoundEffect* Start(const QString& clip, int loopCount);

    std::map<QString, std::unique_ptr<QSoundEffect>> _effects;
    QSoundEffect* _loop = nullptr;
    QString _clip;
    float _volume = 1;
    bool _isLooping = false;
};
