import QtQuick
import Velquarin

// A column of unlike things that scrolls when it is too tall.
Flickable {
    id: scroller

    property alias spacing: column.spacing
    default property alias content: column.data

    contentHeight: column.implicitHeight
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Column {
        id: column

        width: scroller.width
        spacing: Theme.space
    }
    ScrollThumb { view: scroller }
}
