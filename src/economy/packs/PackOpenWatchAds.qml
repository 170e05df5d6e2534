import QtQuick
import Velquarin

// Plays a video towards an opening. It shows how many have been watched, or the wait until the next is allowed.
Button {
    // The videos that this pack asks for.
    required property int count
    readonly property var videos: Scene.PackOpenWatchAdsService
    readonly property bool isWaiting: videos.timerText !== ""
    // The count is shared with packs that ask for more, and this one still needs the video that opens it.
    readonly property int watched: Math.min(videos.watched, count - 1)

    objectName: "open-video"
    opacity: isWaiting ? 0.7 : 1
    size: 22
    glyph: isWaiting ? "" : "video"
    // While it waits, there is room for the largest unit alone.
    text: isWaiting ? videos.timerText.split(" ").slice(0, 2).join(" ") : `${count} / ${watched}`
    alert: !isWaiting
}
