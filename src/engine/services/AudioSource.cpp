/*
 * Plays sound files through one QSoundEffect per clip, created at its first use and kept as long
 * as the source. PlayLoop and PlayOneShot both go through Start, which differs only in the loop
 * count.
 */
#include "engine/services/AudioSource.h"

#include "engine/platform/Platform.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QScopeGuard>
#include <QSoundEffect>
#include <QUrl>

namespace {

bool HasSoundDevice()
{
    // The sound system complains when there is none, which is no fault of the game.
    const auto handler = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const QScopeGuard restore([handler] { qInstallMessageHandler(handler); });
    return !QMediaDevices::defaultAudioOutput().isNull();
}

bool IsAudible()
{
    // Worked out at the first call and kept for the process, so a later change of device or
    // setting is not noticed. With the setting at "off" the device is not even looked for.
    static const bool audible = Platform::Setting("sound") != "off" && HasSoundDevice();
    return audible;
}

} // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::PlayLoop(const QString& clip)
{
    Stop();
    _loop = Start(clip, QSoundEffect::Infinite);
    _isLooping = true;
}

void AudioSource::PlayOneShot(const QString& clip)
{
    Start(clip, 1);
}

void AudioSource::Stop()
{
    for (const auto& [clip, effect] : _effects)
        effect->stop();
    _isLooping = false;
}

void AudioSource::SetVolume(float volume)
{
    _volume = volume;
    // The loop changes at once, while a clip played once keeps the volume it started with. _loop
    // is null when the last loop could not be started.
    if (_loop)
        _loop->setVolume(volume);
}

QSoundEffect* AudioSource::Start(const QString& clip, int loopCount)
{
    // Set before the silent return below, so that Clip() is right even when nothing can be heard.
    _clip = clip;
    const QString path = Platform::ContentFolder() + "/sounds/" + clip + ".wav";
    if (!IsAudible() || !QFile::exists(path))
        return nullptr;

    auto& effect = _effects[clip];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(path));
    }
    effect->stop();
    effect->setLoopCount(loopCount);
    effect->setVolume(_volume);
    effect->play();
    return effect.get();
}
