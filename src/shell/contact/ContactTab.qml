import QtQuick
import QtQuick.Layouts
import Velquarin

// The account's phone number and e-mail address, and the recovery of another account.
ColumnLayout {
    spacing: Theme.space

    ContactRow {
        objectName: "phone-row"
        glyph: "phone"
        title: "شماره تلفن"
        contact: Scene.ProfilePhoneNumberManager
        onChangeTapped: Scene.ChangePhoneNumber.Active()
    }
    ContactRow {
        objectName: "email-row"
        glyph: "mail"
        title: "ایمیل"
        contact: Scene.ProfileEmailManager
        onChangeTapped: Scene.ChangeEmail.Active()
    }
    SettingRow {
        glyph: "refresh"
        title: "بازیابی حساب"
        hint: "حساب قبلی خود را به این دستگاه بیاورید."

        RecoveryButtons { Layout.fillWidth: false }
    }
    Item {
        visible: false

        ContactDialog {
            form: Scene.ChangePhoneNumber
            open: form.panel
            title: "ثبت شماره تلفن"
            notice: "با این شماره می‌توانید حساب خود را روی هر دستگاهی بازیابی کنید. یک کد تایید برایتان پیامک می‌شود."
            onSubmitted: form.SendSMS()
        }
        ContactDialog {
            form: Scene.ChangeEmail
            open: form.panel
            byEmail: true
            title: "ثبت ایمیل"
            notice: "با این ایمیل می‌توانید حساب خود را روی هر دستگاهی بازیابی کنید. در نوشتن آن دقت کنید."
            action: "ثبت ایمیل"
            onSubmitted: form.Change()
        }
    }
}
