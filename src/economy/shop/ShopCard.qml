import QtQuick
import QtQuick.Layouts
import Velquarin

// An amount of one resource, and the button that gets it or the time until it can be had again.
TapArea {
    id: card

    required property string resType
    required property int amount
    property alias picture: art.key
    property alias tint: surface.tint
    property alias tag: tagChip.text
    property alias button: action
    property string timerText

    // A card that has the page's full height also says what its resource is for.
    readonly property bool isTall: height > 400
    readonly property var about: ({
        Gem: ["کوین", "با کوین پک بازیکن باز کن و سکه و توکن بخر. مسابقه‌ها، ماموریت‌ها و جایزه روزانه هم کوین می‌دهند."],
        Coin: ["سکه", "برای خرید بازیکن، استخدام کادر فنی و ارتقای ورزشگاه."],
        TToken: ["توکن تمرین", "سطح بازیکن‌هایت را بالا ببر."],
        AnalyzeToken: ["توکن آنالیز", "پیش از بازی، دست حریف را بخوان."],
        BoosterSe: ["توکن بوستر انتخابی", "بوستر دلخواهت را به بازیکن بده."],
        BoosterRa: ["توکن بوستر شانسی", "یک بوستر شانسی به بازیکن بده."],
        SkillSe: ["توکن اسکیل انتخابی", "اسکیل دلخواهت را به بازیکن یاد بده."],
        SkillRa: ["توکن اسکیل شانسی", "یک اسکیل شانسی به بازیکن یاد بده."],
    })[resType]

    pressedScale: 0.98

    Panel {
        id: surface

        anchors.fill: parent
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: card.isTall ? Theme.margin : 12
        spacing: card.isTall ? Theme.gap : 4

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Picture {
                anchors.centerIn: parent
                size: parent.height * 1.15
                visible: !card.timerText
                key: card.isTall ? "reveal/rays" : "art/glow"
                opacity: 0.55
            }

            Picture {
                id: art

                anchors.fill: parent
                anchors.margins: key.startsWith("icons/") ? 2 * Theme.margin : 0
                opacity: card.timerText ? 0.5 : 1
            }
        }

        Label {
            Layout.fillWidth: true
            text: String(card.amount) + " " + card.about[0]
            size: card.isTall ? 36 : 26
            bold: true
            fit: true
            align: Label.Center
        }

        Label {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.gap
            visible: card.isTall
            text: card.about[1]
            color: Theme.quiet
            wrap: true
            align: Label.Center
        }

        Item {
            Layout.fillWidth: true
            Layout.maximumWidth: 400
            Layout.preferredHeight: Theme.touch
            Layout.alignment: Qt.AlignHCenter

            Button {
                id: action

                anchors.fill: parent
                visible: card.timerText === ""
                onTapped: card.tapped()
            }

            Chip {
                objectName: "cooldown"
                anchors.fill: parent
                anchors.topMargin: Theme.gap
                visible: card.timerText !== ""
                glyph: "clock"
                text: card.timerText
            }
        }
    }

    Chip {
        id: tagChip

        anchors { top: parent.top; left: parent.left; margins: 12 }
        visible: text !== ""
        tint: Theme.lime
        filled: true
    }
}
