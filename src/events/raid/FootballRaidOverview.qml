import QtQuick
import QtQuick.Layouts
import Velquarin

// The raid's terms, beside its countdown and the user's own record.
RowLayout {
    id: overview

    readonly property var raid: Scene.FootballRaidController

    spacing: Theme.margin

    FootballRaidTerms {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        card: overview.raid.card
    }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 12

        ContestFigure {
            objectName: "raid-timer"
            title: "زمان نبرد"
            value: overview.raid.timer
            size: Theme.title
            accent: Theme.gold
        }
        GlowingCrest {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillHeight: true
            key: overview.raid.own.teamLogo
            size: 170
        }
        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gap

            ContestFigure { title: "رتبه شما"; value: overview.raid.own.pos; size: 40; accent: Theme.lime }
            ContestFigure { title: "امتیاز"; value: overview.raid.own.score; size: 40 }
        }
        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gap

            ContestFigure { title: "بازی"; value: overview.raid.own.totalMatch }
            ContestFigure { title: "برد"; value: overview.raid.own.win }
            ContestFigure { title: "مساوی"; value: overview.raid.own.draw }
            ContestFigure { title: "باخت"; value: overview.raid.own.lose }
        }
        Button {
            objectName: "play"
            Layout.fillWidth: true
            enabled: overview.raid.canPlay
            kind: Button.Primary
            glyph: enabled ? "ball" : "lock"
            text: enabled ? "شروع مسابقه" : "بازی‌های شما اکنون در این نبرد حساب نمی‌شود"
            onTapped: overview.raid.Play()
        }
    }
}
