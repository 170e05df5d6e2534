import QtQuick
import QtQuick.Layouts
import Velquarin

StarterStep {
    title: "همه چیز آماده است!"
    hint: "بازیکنان در رختکن منتظر اولین دستور تو هستند."

    GlowingCrest {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillHeight: true
        key: Scene.AccountTeamManager.logo
        size: 240
    }
    Label {
        Layout.fillWidth: true
        text: Scene.AccountTeamNameManager.input
        size: 36
        bold: true
        fit: true
        align: Label.Center
    }
    Chip {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: -Theme.gap
        glyph: "user"
        text: Scene.AccountNameManager.input
        size: Theme.strong
        tint: Theme.gold
    }
    Button {
        objectName: "start-game"
        Layout.fillWidth: true
        kind: Button.Primary
        glyph: "whistle"
        text: "شروع بازی"
        onTapped: {
            Scene.StarterAnalyticsLogger.LogStartGameClick();
            Scene.StarterManager.FinishStarter();
        }
    }
}
