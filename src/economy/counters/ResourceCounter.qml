import QtQuick
import Velquarin

// The user's balance of one resource, counting as it changes. Journeys find its number as "counter-<type>".
TapArea {
    id: counter

    // A ResourceType.
    required property string type
    // Shows a plus, and lets the counter be tapped.
    property bool buyable: false

    // Pops up each gain. A counter that only tells what can be spent leaves it to the header.
    property bool showsGains: true

    readonly property var shown: Scene.ResourceManager[type]
    readonly property int gains: shown.gains
    // The gains already seen, and of which resource: another type brings its own count, which is no new gain.
    property int seenGains: 0
    property string seenType

    objectName: "buy-" + type
    implicitWidth: row.implicitWidth + Theme.space
    implicitHeight: Theme.touch
    enabled: buyable
    Component.onCompleted: {
        seenType = type;
        seenGains = gains;
    }
    onGainsChanged: {
        const isNew = seenType === type && gains > seenGains;
        seenType = type;
        seenGains = gains;
        if (isNew && showsGains)
            popUp.restart();
    }
    onTypeChanged: popUp.stop()

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: Theme.gap
        anchors.bottomMargin: Theme.gap
        radius: height / 2
        color: Theme.panelBottom
        border.color: Theme.edge
    }
    Row {
        id: row

        anchors.centerIn: parent
        spacing: 6

        Picture {
            anchors.verticalCenter: parent.verticalCenter
            key: "icons/" + counter.type
            size: 34
        }
        Label {
            objectName: "counter-" + counter.type
            anchors.verticalCenter: parent.verticalCenter
            // Grows by whole characters, so that the row stays still while it counts.
            width: Math.min(96, 12 * text.length + Theme.gap)
            text: counter.shown.text
            size: 22
            bold: true
            fit: true
            align: Label.Center
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            visible: counter.buyable
            width: 30
            height: 30
            radius: 15
            color: Theme.lime

            Glyph {
                anchors.centerIn: parent
                name: "plus"
                size: 22
                color: Theme.ink
            }
        }
    }
    Chip {
        id: gain

        objectName: "gain-" + counter.type
        anchors.horizontalCenter: parent.horizontalCenter
        visible: popUp.running
        text: counter.shown.animAmountTxt
        tint: Theme.lime
        filled: true
    }
    SequentialAnimation {
        id: popUp

        PropertyAction { target: gain; property: "y"; value: counter.height }
        NumberAnimation { target: gain; property: "scale"; from: 0; to: 1; easing.type: Easing.OutBack }
        PauseAnimation { duration: 700 }
        ParallelAnimation {
            NumberAnimation { target: gain; property: "y"; to: Theme.space }
            NumberAnimation { target: gain; property: "scale"; to: 0; easing.type: Easing.InQuad }
        }
    }
}
