import QtQuick
import QtQuick.Layouts
import Velquarin

// The two ways to recover an account, with their dialogs.
RowLayout {
    component RecoveryDialog: ContactDialog {
        open: form.panel
        title: "بازیابی حساب"
        notice: "کد تایید به " + (byEmail ? "ایمیل" : "شماره") + " ثبت‌شده روی حساب قبلی شما فرستاده می‌شود. "
                + "پس از تایید، آن حساب جای حساب فعلی این دستگاه را می‌گیرد."
        onSubmitted: form.SendCode()
    }

    spacing: Theme.space

    Button {
        objectName: "recover-by-phone"
        Layout.fillWidth: true
        glyph: "phone"
        text: "بازیابی با شماره تلفن"
        size: Theme.body
        onTapped: Scene.RecoverAccountManager.Active()

        RecoveryDialog { form: Scene.RecoverAccountManager }
    }
    Button {
        objectName: "recover-by-email"
        Layout.fillWidth: true
        glyph: "mail"
        text: "بازیابی با ایمیل"
        size: Theme.body
        onTapped: Scene.RecoverAccountByEmailManager.Active()

        RecoveryDialog {
            form: Scene.RecoverAccountByEmailManager
            byEmail: true
        }
    }
}
