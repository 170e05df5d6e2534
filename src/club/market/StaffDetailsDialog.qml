import QtQuick
import QtQuick.Layouts
import Velquarin

// The view of StaffDetailsManager.
Dialog {
    id: dialog

    readonly property var details: Scene.StaffDetailsManager
    readonly property var card: details.card

    component Term: StatFigure {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }

    objectName: "staff-details"
    title: card.coachName
    panelWidth: 960
    onDismissed: details.Close()

    RowLayout {
        spacing: Theme.margin

        StaffDetailsItem {
            Layout.preferredWidth: 256
            Layout.preferredHeight: 328
            card: dialog.card
        }
        ColumnLayout {
            spacing: 12

            RowLayout {
                spacing: Theme.gap

                Term { caption: "رده"; text: dialog.card.rarity; ink: Qt.lighter(dialog.card.rarityColor, 1.4) }
                Term { caption: "مدت قرارداد"; text: dialog.details.duration }
                Term { caption: "حداقل قدرت کل"; text: dialog.details.minTeamOverall }
            }
            Label {
                text: dialog.details.effectsTitle
                size: Theme.strong
                bold: true
            }
            RowLayout {
                spacing: Theme.gap

                Repeater {
                    model: dialog.details.effects

                    Term {
                        required property var modelData

                        caption: modelData.title
                        text: modelData.value
                        ink: Theme.lime
                    }
                }
            }
            RowLayout {
                visible: dialog.details.tactic !== ""
                spacing: Theme.gap

                Term { caption: "تاکتیک محبوب"; text: dialog.details.tactic }
                Term { caption: "قابلیت ویژه"; text: dialog.details.special; ink: Theme.gold }
                IconButton {
                    objectName: "special-info"
                    glyph: "info"
                    Accessible.name: "توضیح قابلیت ویژه"
                    onTapped: dialog.details.ShowSpecialDescription()
                }
            }
            Label {
                Layout.fillWidth: true
                visible: dialog.details.descPanel
                text: dialog.details.specialDescription
                color: Theme.gold
                wrap: true
            }
        }
    }
    Label {
        objectName: "contract"
        Layout.fillWidth: true
        visible: dialog.card.matchesLeft > 0
        text: dialog.details.currentContractTxt
        size: Theme.strong
        align: Label.Center
        markup: true
    }
    RowLayout {
        spacing: Theme.space

        Button {
            objectName: "select-staff"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            visible: dialog.details.selectBtn
            kind: Button.Primary
            glyph: "check"
            text: "انتخاب"
            onTapped: dialog.details.Select()
        }
        Button {
            objectName: "sign"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            kind: dialog.details.selectBtn ? Button.Secondary : Button.Primary
            text: dialog.card.matchesLeft > 0 ? "تمدید قرارداد" : "امضای قرارداد"
            priceType: dialog.card.priceIcon
            price: dialog.card.price
            onTapped: dialog.details.Purchase()
        }
    }
}
