import QtQuick
import QtQuick.Layouts
import Velquarin

// The settings, as their own screen and the account's tab both show them.
ColumnLayout {
    spacing: Theme.space

    SettingRow {
        glyph: "music"
        title: "موسیقی"
        hint: "بلندی موسیقی منوها"

        Slider {
            objectName: "music-volume"
            Layout.preferredWidth: 400
            value: Scene.AudioManager.musicVolume
            onMoved: value => Scene.AudioManager.SetMusicVolume(value)
        }
    }
    SettingRow {
        glyph: "sound"
        title: "جلوه‌های صوتی"
        hint: "سوت، تشویق و صدای دکمه‌ها"

        Slider {
            objectName: "sfx-volume"
            Layout.preferredWidth: 400
            value: Scene.AudioManager.sfxVolume
            onMoved: value => Scene.AudioManager.SetSFXVolume(value)
            onReleased: Scene.SoundManager.Click()
        }
    }
    SettingRow {
        glyph: "play"
        title: "موسیقی بی‌کلام"
        hint: "اگر خاموش باشد، موسیقی همراه با آواز پخش می‌شود."

        Toggle {
            objectName: "music-mode"
            checked: Scene.AudioManager.musicToggle
            onTapped: Scene.AudioManager.SetMusicModeFromToggle(!checked)
        }
    }
    SettingRow {
        glyph: "download"
        title: "دریافت تصویر بسته‌ها"
        hint: "برای مصرف کمتر اینترنت آن را خاموش کنید."

        Toggle {
            objectName: "download-images"
            checked: Scene.SettingsManager.downloadPackImagesToggle
            onTapped: Scene.SettingsManager.OnToggleChanged(!checked)
        }
    }
}
