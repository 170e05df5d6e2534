import QtQuick
import Velquarin

// Pages that snap into place when swiped, with a dot for each. Delegates are as large as the view.
ListView {
    id: swiper

    readonly property int currentPage: currentIndex

    function goToPage(index) {
        currentIndex = Math.max(0, Math.min(index, count - 1));
    }

    orientation: ListView.Horizontal
    snapMode: ListView.SnapOneItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    highlightMoveDuration: Theme.fade
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Row {
        parent: swiper
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; margins: Theme.gap }
        visible: swiper.count > 1
        spacing: Theme.space

        Repeater {
            model: swiper.count

            Rectangle {
                required property int index

                width: 10
                height: 10
                radius: 5
                color: Qt.alpha(Theme.white, index === swiper.currentPage ? 1 : 0.4)

                TapHandler {
                    margin: Theme.gap
                    onTapped: swiper.goToPage(parent.index)
                }
            }
        }
    }
}
