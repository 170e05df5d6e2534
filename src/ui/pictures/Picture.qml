import QtQuick
import Velquarin

// A picture of the content, by key. It is drawn again when its size changes, so animate `scale`, never the size.
Item {
    id: picture

    property string key
    // For a square picture; otherwise give it a width and a height.
    property real size: 0
    // Fills the whole area and crops what sticks out, in place of fitting inside it.
    property bool cover: false
    property real radius: 0
    // Paints the whole shape in one colour.
    property color tint: "transparent"
    // Raise it for a picture that is shown scaled up.
    property real sharpness: 1

    readonly property real pixelScale: Theme.pixelScale * sharpness
    readonly property alias status: image.status

    implicitWidth: size
    implicitHeight: size

    Image {
        id: image

        anchors.fill: parent
        fillMode: picture.cover ? Image.Stretch : Image.PreserveAspectFit
        sourceSize: Qt.size(Math.max(1, Math.round(picture.width * picture.pixelScale)),
                            Math.max(1, Math.round(picture.height * picture.pixelScale)))
        source: {
            if (picture.key === "" || picture.width <= 0 || picture.height <= 0)
                return "";
            const tint = picture.tint.a > 0 ? encodeURIComponent(picture.tint) : "none";
            const mode = picture.cover ? "cover" : "fit";
            const radius = picture.radius * picture.pixelScale;
            return `image://picture/${mode}/${radius}/${tint}/${encodeURIComponent(picture.key)}`;
        }
    }
}
