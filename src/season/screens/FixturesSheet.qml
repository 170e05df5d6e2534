import QtQuick
import Velquarin

// The view of UserMatchesListPanel. It opens at the next fixture.
Sheet {
    id: sheet

    readonly property var fixtures: Scene.UserMatchesListPanel

    objectName: "fixture-list"
    title: "برنامه بازی‌ها"
    onDismissed: fixtures.Close()
    Component.onCompleted: Qt.callLater(() => scrollToTarget.scrollTo(list.currentItem))

    ScrollList {
        id: list

        anchors.fill: parent
        model: sheet.fixtures.matches
        // The current row exists even while it is out of sight.
        currentIndex: sheet.fixtures.nextIndex
        highlightFollowsCurrentItem: false
        delegate: MatchRowUI {
            required property var modelData

            objectName: "fixture"
            width: list.width
            match: modelData
        }
    }
    ScrollToTarget {
        id: scrollToTarget

        view: list
    }
    EmptyState {
        anchors.centerIn: parent
        visible: list.count === 0
        glyph: "calendar"
        text: "مسابقه‌ای در برنامه شما نیست"
    }
}
