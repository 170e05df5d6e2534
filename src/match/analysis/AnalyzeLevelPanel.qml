import QtQuick
import QtQuick.Layouts
import Velquarin

// One level of analysis: what it finds out, and the button that starts or finishes it.
Panel {
    id: panel

    // An AbstractAnalyzeController, and whether it advises formations and tactics.
    required property var level
    required property bool advises

    readonly property color findings: level.stage === "Ready" ? Theme.lime : Theme.quiet

    component Finding: Well {
        property alias glyph: symbol.name
        property alias caption: captionLabel.text
        property alias text: value.text

        Layout.fillWidth: true
        Layout.fillHeight: true

        Column {
            anchors.centerIn: parent
            width: parent.width - Theme.space

            Glyph {
                id: symbol

                anchors.horizontalCenter: parent.horizontalCenter
                size: panel.advises ? 48 : 96
                color: Theme.sky
            }
            Label {
                id: value

                width: parent.width
                size: 32
                color: panel.findings
                bold: true
                fit: true
                align: Label.Center
            }
            Label {
                id: captionLabel

                width: parent.width
                color: Theme.quiet
                align: Label.Center
            }
        }
    }
    component Advice: RowLayout {
        property alias caption: captionLabel.text
        property string text

        Layout.fillHeight: false
        visible: panel.advises
        spacing: Theme.gap

        Label {
            id: captionLabel

            Layout.preferredWidth: 200
            Layout.preferredHeight: 48
            size: 22
            bold: true
        }
        Repeater {
            model: parent.text.split("  -  ").filter(name => name !== "")

            Chip {
                required property string modelData

                text: modelData
                size: 22
                tint: panel.level.stage === "Ready" ? Theme.gold : Theme.quiet
            }
        }
    }

    ColumnLayout {
        anchors { top: parent.top; bottom: actions.top; left: parent.left; right: parent.right; margins: 20 }
        spacing: 12

        RowLayout {
            Layout.fillHeight: true
            spacing: 12

            Finding { objectName: "overall"; glyph: "bolt"; caption: "قدرت حریف"; text: panel.level.overallTxt }
            Finding { objectName: "formation"; glyph: "shirt"; caption: "چیدمان حریف"; text: panel.level.formationTxt }
            Finding { objectName: "tactic"; glyph: "target"; caption: "تاکتیک حریف"; text: panel.level.tacticTxt }
        }
        Advice { objectName: "advised-formations"; caption: "چیدمان پیشنهادی"; text: panel.level.suggestedFormation }
        Advice { objectName: "advised-tactics"; caption: "تاکتیک پیشنهادی"; text: panel.level.suggestedTactic }
    }
    RowLayout {
        id: actions

        anchors { bottom: parent.bottom; left: parent.left; right: parent.right; margins: 20 }
        height: 72
        visible: panel.level.stage !== "NotStarted"
        spacing: Theme.margin

        Column {
            Layout.fillWidth: true
            spacing: Theme.gap

            Label {
                width: parent.width
                text: panel.level.timerTxt
                size: 22
                bold: true
            }
            ProgressBar {
                width: parent.width
                value: panel.level.fill
            }
        }
        Button {
            objectName: "finish-analysis"
            Layout.fillHeight: true
            visible: panel.level.stage === "Running"
            kind: Button.Gold
            glyph: "fast-forward"
            text: "پایان فوری"
            priceType: "Gem"
            price: panel.level.finishAnalyzeCost
            onTapped: panel.level.ForceFinishAnalyze()
        }
    }
    Button {
        objectName: "start-analysis"
        anchors.fill: actions
        visible: panel.level.stage === "NotStarted"
        kind: Button.Primary
        text: panel.level.timerTxt
        priceType: "AnalyzeToken"
        price: panel.level.analyzeCost
        onTapped: panel.level.StartAnalyze()
    }
}
