import QtQuick
import QtQuick.Layouts
import Velquarin

// The view of FuseManager: the three cards and the boosts, beside what may come of them.
Page {
    id: screen

    readonly property var fuse: Scene.FuseManager

    title: "ترکیب بازیکن"
    tools: Button {
        objectName: "reset"
        glyph: "refresh"
        text: "از نو"
        onTapped: screen.fuse.ResetSlots()
    }

    GridLayout {
        anchors.fill: parent
        columns: 2
        rowSpacing: Theme.space
        columnSpacing: Theme.space

        Panel {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Label {
                anchors { top: parent.top; left: parent.left; right: parent.right; margins: Theme.space }
                text: "سه بازیکن هم‌رده انتخاب کنید. کارت‌های یکسان شانس ارتقا را بیشتر می‌کنند."
                color: Theme.quiet
                align: Label.Center
                fit: true
            }
            FuseSlots {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 20
                spacing: 32
                cardWidth: 216
                picker: Scene.FuseSelectPlayerManager
                emptyHint: "هر سه بازیکن باید هم‌رده باشند و بازیکنان افسانه‌ای، حداکثر قدرت یکسان داشته باشند."
            }
        }
        FuseOutcome {
            Layout.preferredWidth: 384
            Layout.fillHeight: true
        }
        RowLayout {
            Layout.fillHeight: false
            Layout.preferredHeight: 96
            spacing: Theme.space

            FuseBoostButton {
                objectName: "boost1"
                boost: screen.fuse.percent1
                onTapped: screen.fuse.Boost1()
            }
            FuseBoostButton {
                objectName: "boost2"
                boost: screen.fuse.percent2
                onTapped: screen.fuse.Boost2()
            }
        }
        Button {
            objectName: "submit-fuse"
            Layout.preferredWidth: 384
            Layout.preferredHeight: 96
            enabled: screen.fuse.submit
            kind: Button.Primary
            size: Theme.title
            text: "ترکیب"
            priceType: price > 0 ? "Gem" : ""
            price: screen.fuse.price
            onTapped: screen.fuse.SubmitFuse()
        }
    }
}
