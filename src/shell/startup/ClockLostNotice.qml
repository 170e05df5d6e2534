import QtQuick
import Velquarin

NoticePanel {
    objectName: "clock-lost"
    glyph: "clock"
    title: "ساعت بازی هماهنگ نشد"
    text: "اتصال اینترنت خود را بررسی کنید و دوباره تلاش کنید."
    action: "تلاش دوباره"
    onAccepted: Scene.GetCurrentTime.Request()
}
