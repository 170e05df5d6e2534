import QtQuick
import Velquarin

// Pages that snap into place when swiped, with a dot for each. Delegates are as large as the view.
//
// A drag ends on the page nearest to where it was let go, unless the finger was still moving fast in the drag's last
// frame: then it turns exactly one page from the page it started on. A wheel turns a page for each notch, up and down
// or sideways, as does a touchpad's swipe.
ListView {
    id: swiper

    readonly property int currentPage: currentIndex
    // The share of the screen's width that the finger must move in one frame for a drag to count as a swipe.
    property real swipeThreshold: 0.2
    // How fast the view closes in on its page: each frame it covers this times the frame's length of what is left of
    // the way, so quickly at first and then ever more slowly.
    property real snapSpeed: 10
    property bool isLerping: false
    // Where the view snaps to.
    property real targetPosition: 0

    // The content's movement in the last whole frame of a drag, and where it stood when that frame ended.
    property real lastFrameStep: 0
    property real frameStartX: 0

    // What the wheel has turned, up and down and sideways, and no page has taken up yet.
    property int wheelTurned: 0
    property int wheelTurnedSideways: 0
    readonly property int wheelNotch: 120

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
        isLerping = true;
    }

    // The share of the screen's width that the content, and the finger with it, moved in the drag's last frame: the
    // frame in which it was let go when it moved in that one, else the one before.
    function lastSwipe() {
        const sinceFrame = contentX - frameStartX;
        const step = sinceFrame !== 0 ? sinceFrame : lastFrameStep;
        const unit = mapToItem(null, 1, 0).x - mapToItem(null, 0, 0).x;
        return Window.width > 0 ? step * unit / Window.width : 0;
    }

    // Adds up the wheel's turns, however finely the wheel divides its notches, and turns a page for each notch.
    // Turning the wheel towards the user reads on.
    function turnByWheel(delta) {
        wheelTurned += delta;
        const notches = takeNotches(wheelTurned);
        wheelTurned -= notches * wheelNotch;
        if (notches !== 0)
            goToPage(currentPage - notches);
    }

    // The same for a sideways wheel or a touchpad, whose turn to the left shows what lies to the left.
    function turnSideways(delta) {
        wheelTurnedSideways += delta;
        const notches = takeNotches(wheelTurnedSideways);
        wheelTurnedSideways -= notches * wheelNotch;
        // Pages further on lie to the left when they run from right to left.
        const onwards = effectiveLayoutDirection === Qt.RightToLeft ? 1 : -1;
        if (notches !== 0)
            goToPage(currentPage + notches * onwards);
    }

    function takeNotches(turned) {
        return Math.trunc(turned / wheelNotch);
    }

    // Closes in on the page by a share of what is left, and settles on it in the frame whose step leaves too little
    // to see, a thousandth of the way across all the pages.
    function snapStep(frameTime) {
        const settled = 0.001;
        contentX += (targetPosition - contentX) * Math.min(frameTime * snapSpeed, 1);
        const span = Math.abs(positionOf(count - 1) - positionOf(0));
        if (Math.abs(targetPosition - contentX) < settled * Math.max(span, width)) {
            contentX = targetPosition;
            isLerping = false;
        }
    }

    // A finger's speed is the distance that it covers in a frame, so the drag is measured frame by frame.
    function measureFrame() {
        lastFrameStep = contentX - frameStartX;
        frameStartX = contentX;
    }

    orientation: ListView.Horizontal
    boundsBehavior: Flickable.StopAtBounds
    // The pages snap by the rule above, and never fly on by themselves.
    maximumFlickVelocity: 0
    currentIndex: 0
    clip: true

    onDragStarted: {
        isLerping = false;
        lastFrameStep = 0;
        frameStartX = contentX;
    }
    onDragEnded: {
        if (count === 0)
            return;
        cancelFlick();
        const swipe = lastSwipe();
        // Dragging the content towards the start shows the pages further on.
        const onwards = effectiveLayoutDirection === Qt.RightToLeft ? -1 : 1;
        if (Math.abs(swipe) > swipeThreshold)
            goToPage(currentPage + (swipe > 0 ? onwards : -onwards));
        else
            goToPage(nearestPage());
    }
    onWidthChanged: {
        if (!isLerping && count > 0)
            contentX = positionOf(currentPage);
    }

    FrameClock {
        running: swiper.dragging || swiper.isLerping
        onTicked: frameTime => {
            if (swiper.dragging)
                swiper.measureFrame();
            else
                swiper.snapStep(frameTime);
        }
    }

    WheelHandler {
        target: null
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        orientation: Qt.Vertical
        onWheel: event => swiper.turnByWheel(event.angleDelta.y)
    }
    WheelHandler {
        target: null
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        orientation: Qt.Horizontal
        onWheel: event => swiper.turnSideways(event.angleDelta.x)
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
