import QtQuick
import Velquarin

// A picture given by its web `address`. The built-in `fallback` shows until it has arrived, and when it never does.
Picture {
    property string address
    property string fallback
    readonly property string downloaded: Scene.PictureDownloads.arrived > 0 ? Scene.PictureDownloads.KeyOf(address) : ""

    key: downloaded || fallback
    onAddressChanged: Scene.PictureDownloads.Request(address)
    Component.onCompleted: Scene.PictureDownloads.Request(address)
}
