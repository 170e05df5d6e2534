import QtQuick

// Ticks once a frame while it runs, with the time that the frame stands for on the clock of the views' animations.
// That clock follows the game's frames, where a FrameAnimation would time them by the wall clock.
QtObject {
    id: clock

    property bool running: false
    // The clock's reading in seconds, which starts again from 0 after a lap.
    property real seconds: 0
    property real lastSeconds: 0
    readonly property real lap: 3600

    signal ticked(real frameTime)

    readonly property NumberAnimation reading: NumberAnimation {
        target: clock
        property: "seconds"
        from: 0
        to: clock.lap
        duration: clock.lap * 1000
        loops: Animation.Infinite
        running: clock.running
    }

    onRunningChanged: {
        seconds = 0;
        lastSeconds = 0;
    }
    onSecondsChanged: {
        const frameTime = seconds >= lastSeconds ? seconds - lastSeconds : seconds + lap - lastSeconds;
        lastSeconds = seconds;
        if (running && frameTime > 0)
            ticked(frameTime);
    }
}
