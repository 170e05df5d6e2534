import QtQuick
import Velquarin

// A picture that goes on showing what it showed until its `wantedKey` has been drawn, so that it never blinks empty:
// give it that in place of a key. Before its first picture has come it shows nothing, and it is not `ready`. A new
// key is drawn by a second picture over it, made only while it is needed, as most pictures never change.
Picture {
    id: lasting

    property string wantedKey
    // The picture that draws the wanted key over this one.
    property Picture next: null
    readonly property bool ready: status === Image.Ready || (next?.status ?? Image.Null) === Image.Ready

    function draw() {
        if (status !== Image.Ready || wantedKey === key) {
            key = wantedKey;
            letGo();
        } else if (next) {
            next.key = wantedKey;
        } else {
            next = Qt.createComponent("Picture.qml").createObject(lasting, {
                key: wantedKey,
                sharpness: sharpness,
                width: width,
                height: height
            });
            next.statusChanged.connect(take);
            take();
        }
    }

    // Takes the key from the picture over it, which holds it drawn already, and then lets that one go.
    function take() {
        if (next?.status === Image.Ready && next.key === wantedKey)
            key = wantedKey;
        if (status === Image.Ready)
            letGo();
    }

    function letGo() {
        if (next && key === wantedKey) {
            next.destroy();
            next = null;
        }
    }

    onWantedKeyChanged: draw()
    onStatusChanged: if (status === Image.Ready) letGo()
    Component.onCompleted: draw()
}
