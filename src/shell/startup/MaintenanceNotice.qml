import QtQuick
import Velquarin

NoticePanel {
    objectName: "maintenance"
    glyph: "wrench"
    title: "ورزشگاه در دست تعمیر است"
    text: "در حال به‌روزرسانی سرورها هستیم. لطفاً کمی بعد دوباره سر بزنید."
}
