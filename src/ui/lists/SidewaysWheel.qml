import QtQuick

// Lets an ordinary mouse wheel, which turns only up and down, scroll a list that runs sideways. Turning it towards
// the user moves on through the list, the way that it reads.
WheelHandler {
    id: wheel

    required property ListView view
    // How far one notch of the wheel moves the list.
    readonly property real notch: 160

    target: null
    acceptedDevices: PointerDevice.Mouse
    orientation: Qt.Vertical
    enabled: view.orientation === ListView.Horizontal && view.contentWidth > view.width
    onWheel: event => {
        const onwards = view.effectiveLayoutDirection === Qt.RightToLeft ? -1 : 1;
        const moved = view.contentX - onwards * event.angleDelta.y / 120 * notch;
        view.contentX = Math.max(view.originX, Math.min(moved, view.originX + view.contentWidth - view.width));
    }
}
