import QtQuick
import Velquarin

NoticePanel {
    objectName: "restricted"
    glyph: "lock"
    title: "حساب کاربری شما محدود شده است"
    text: Scene.BanUserManager.timeLeft + "\nبرای پیگیری، این آی دی را به پشتیبانی بدهید:"

    content: AccountId { anchors.horizontalCenter: parent.horizontalCenter }
}
