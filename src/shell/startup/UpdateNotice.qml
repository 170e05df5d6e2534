import QtQuick
import Velquarin

NoticePanel {
    objectName: "update"
    glyph: "download"
    title: "نسخه جدید بازی آماده است"
    text: Scene.VersionController.desc
    action: "دریافت نسخه جدید"
    onAccepted: Scene.VersionController.DownloadNewVersion()
}
