import QtQuick
import QtQuick.Layouts
import Velquarin

// The view of AnalyzeManager, beside the free token's card.
Sheet {
    id: sheet

    readonly property var manager: Scene.AnalyzeManager

    objectName: "analysis"
    title: manager.analyzePanel ? "آنالیز حریف" : "کدام بازی آنالیز شود؟"
    tools: [
        ResourceCounter { type: "AnalyzeToken" },
        ResourceCounter { type: "Gem" }
    ]
    onDismissed: manager.Back()

    AnalyzeFreeTokenCard {
        id: freeToken

        anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
        width: 272
    }
    ScrollList {
        id: list

        anchors.fill: parent
        anchors.rightMargin: freeToken.width + Theme.space
        visible: !sheet.manager.analyzePanel
        model: sheet.manager.controllers

        delegate: MatchCalanderControllerAnalyze { width: list.width }
    }
    EmptyState {
        anchors.centerIn: list
        visible: list.visible && list.count === 0
        glyph: "calendar"
        text: "بازی‌ای برای آنالیز نمانده است"
        hint: "با شروع فصل، بازی‌های پیش روی شما اینجا نشان داده می‌شوند."
    }
    ColumnLayout {
        anchors.fill: list
        visible: sheet.manager.analyzePanel
        spacing: 12

        MatchRowUI {
            Layout.fillWidth: true
            match: sheet.manager.matchCalanderController
        }
        TabBar {
            id: levels

            tabs: [{ key: "Basic", text: "آنالیز ساده" }, { key: "Advance", text: "آنالیز پیشرفته" }]
            current: Scene.AnalyzeMenuManager.current
            onPicked: key => Scene.AnalyzeMenuManager.SwitchTo(key)
        }
        AnalyzeLevelPanel {
            Layout.fillWidth: true
            Layout.fillHeight: true
            advises: levels.current === "Advance"
            level: advises ? Scene.AdvanceAnalyzeController : Scene.BasicAnalyzeController
        }
    }
}
