import QtQuick
import Velquarin

// Pages that snap into place when swiped, with a dot for each. Delegates are as large as the view.
//
// A drag ends on the page nearest to where it was let go, unless its last step was a swipe of more than a fifth of
// the screen: then it turns exactly one page from the page it started on, however fast the finger went.
ListView {
    id: swiper

    readonly property int currentPage: currentIndex
    readonly property real swipeThreshold: 0.2
    readonly property int snapDuration: 500
    // Where the view snaps to.
    property real targetPosition: 0

    // How far the content moved in the last step of the drag, and where it was before it.
    property real lastStep: 0
    property real lastX: 0

    function positionOf(index) {
        return effectiveLayoutDirection === Qt.RightToLeft ? -(index + 1) * width - index * spacing
                                                           : index * (width + spacing);
    }

    function nearestPage() {
        let nearest = 0;
        for (let page = 1; page < count; ++page) {
            if (Math.abs(positionOf(page) - contentX) < Math.abs(positionOf(nearest) - contentX))
                nearest = page;
        }
        return nearest;
    }

    function goToPage(index) {
        currentIndex = Math.max(0, Math.min(index, count - 1));
        targetPosition = positionOf(currentIndex);
        snap.restart();
    }

    // The share of the screen's width that the finger moved in the drag's last step.
    function lastSwipe() {
        const unit = mapToItem(null, 1, 0).x - mapToItem(null, 0, 0).x;
        return Window.width > 0 ? lastStep * unit / Window.width : 0;
    }

    orientation: ListView.Horizontal
    boundsBehavior: Flickable.StopAtBounds
    // The pages snap by the rule above, and never fly on by themselves.
    maximumFlickVelocity: 0
    currentIndex: 0
    clip: true

    onContentXChanged: {
        if (dragging)
            lastStep = contentX - lastX;
        lastX = contentX;
    }
    onDragStarted: {
        snap.stop();
        lastStep = 0;
    }
    onDragEnded: {
        if (count === 0)
            return;
        cancelFlick();
        // Dragging the content towards the start shows the pages further on.
        const onwards = effectiveLayoutDirection === Qt.RightToLeft ? -1 : 1;
        if (Math.abs(lastSwipe()) > swipeThreshold)
            goToPage(currentPage + (lastStep > 0 ? onwards : -onwards));
        else
            goToPage(nearestPage());
    }
    onWidthChanged: {
        if (!snap.running && count > 0)
            contentX = positionOf(currentPage);
    }

    // Closes in on the page quickly at first, then ever more slowly.
    NumberAnimation {
        id: snap

        target: swiper
        property: "contentX"
        to: swiper.targetPosition
        duration: swiper.snapDuration
        easing.type: Easing.OutExpo
    }

    WheelHandler {
        target: null
        acceptedDevices: PointerDevice.Mouse
        orientation: Qt.Vertical
        onWheel: event => swiper.goToPage(swiper.currentPage + (event.angleDelta.y < 0 ? 1 : -1))
    }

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
