import QtQuick
import Velquarin

// Sets one of the two volumes. The effects' slider plays a sample when it is let go.
Slider {
    enum VolumeType { Music, SFX }

    required property int volumeType
    readonly property bool isMusic: volumeType === VolumeSlider.Music

    objectName: isMusic ? "music-volume" : "sfx-volume"
    implicitWidth: 400
    value: isMusic ? Scene.AudioManager.musicVolume : Scene.AudioManager.sfxVolume
    onMoved: value => isMusic ? Scene.AudioManager.SetMusicVolume(value) : Scene.AudioManager.SetSFXVolume(value)
    onReleased: {
        if (!isMusic)
            Scene.SoundManager.Click();
    }
}
