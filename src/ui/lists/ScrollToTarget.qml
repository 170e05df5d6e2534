import QtQuick

// Brings one element of a scroll view into view with a short animation.
SequentialAnimation {
    id: scroller

    required property Flickable view
    property real scrollDuration: 0.6
    property bool centerTarget: true

    // Along one axis: where the view must stand for an element at `start`, or where it stands if all fits.
    function offset(start, size, origin, contentSize, viewSize, current) {
        if (contentSize <= viewSize)
            return current;
        const wanted = centerTarget ? start + (size - viewSize) / 2 : start;
        return Math.max(origin, Math.min(wanted, origin + contentSize - viewSize));
    }

    function scrollTo(target) {
        if (!target)
            return;
        stop();
        const place = target.mapToItem(view.contentItem, 0, 0);
        alongX.to = offset(place.x, target.width, view.originX, view.contentWidth, view.width, view.contentX);
        alongY.to = offset(place.y, target.height, view.originY, view.contentHeight, view.height, view.contentY);
        start();
    }

    PauseAnimation { duration: 100 }
    ParallelAnimation {
        NumberAnimation {
            id: alongX

            target: scroller.view
            property: "contentX"
            duration: scroller.scrollDuration * 1000
        }
        NumberAnimation {
            id: alongY

            target: scroller.view
            property: "contentY"
            duration: scroller.scrollDuration * 1000
        }
    }
}
