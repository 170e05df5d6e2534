import QtQuick
import Velquarin

Page {
    title: "تنظیمات"

    SettingsList { anchors.fill: parent }
}
