import QtQuick
import Velquarin

NoticePanel {
    objectName: "disconnected"
    glyph: "offline"
    title: "ارتباط با سرور قطع شد"
    text: "اتصال اینترنت خود را بررسی کنید و دوباره تلاش کنید."
    action: "تلاش دوباره"
    onAccepted: Scene.DisconnectPanel.TryAgain()
}
