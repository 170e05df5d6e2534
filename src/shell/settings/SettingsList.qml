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

        VolumeSlider { volumeType: VolumeSlider.Music }
    }
    SettingRow {
        glyph: "sound"
        title: "جلوه‌های صوتی"
        hint: "سوت، تشویق و صدای دکمه‌ها"

        VolumeSlider { volumeType: VolumeSlider.SFX }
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
