import QtQuick
import QtQuick.Layouts
import Velquarin

// A contact detail of the account, with the buttons that change it and that pay for another change.
SettingRow {
    id: row

    required property var contact

    signal changeTapped

    hint: contact.canChange ? "برای بازیابی حساب به کار می‌رود." : contact.chanceCost

    Label {
        objectName: "value"
        Layout.maximumWidth: 280
        text: row.contact.text
        latin: !row.contact.isEmpty
        size: 22
        fit: true
        color: row.contact.canChange ? Theme.text : Theme.quiet
    }
    Column {
        spacing: Theme.gap

        Button {
            objectName: "change"
            width: 200
            enabled: row.contact.canChange
            glyph: enabled ? "edit" : "lock"
            text: row.contact.isEmpty ? "ثبت" : "تغییر"
            onTapped: row.changeTapped()
        }
        Button {
            objectName: "reopen"
            width: 200
            visible: !row.contact.canChange
            kind: Button.Gold
            text: "باز کردن"
            priceType: "Gem"
            price: row.contact.price
            onTapped: row.contact.RequestToOpenChange()
        }
    }
}
