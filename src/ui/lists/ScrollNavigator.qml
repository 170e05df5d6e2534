import QtQuick

// Scrolls a list smoothly to the item with a given index. A new run stops the old one.
NumberAnimation {
    required property ListView view

    // `placement` is one of ListView's position modes; by default the item comes to the list's beginning.
    function navigateToItemSmooth(index, placement) {
        if (index < 0 || index >= view.count)
            return;
        stop();
        // The list knows best where the item lies, and stays put when everything fits.
        const before = view[property];
        view.positionViewAtIndex(index, placement ?? ListView.Beginning);
        from = before;
        to = view[property];
        start();
    }

    target: view
    property: view.orientation === ListView.Horizontal ? "contentX" : "contentY"
    duration: 500
}
