import QtQuick
import Velquarin

// A tab of the header. Journeys find it as "to-<header type>".
Tab {
    required property string headerType
    // Empty for a tab that opens a panel in place of a screen.
    property string canvasType: headerType
    // When that panel closes, the mark goes back to the screen beneath it.
    property bool panelOpen: false

    objectName: "to-" + headerType
    padding: Theme.space
    selected: Scene.HeaderManager.current === headerType
    onPanelOpenChanged: {
        if (!panelOpen)
            Scene.HeaderManager.MarkCurrentScreen();
    }
    onTapped: {
        Scene.HeaderManager.SwitchHeader(headerType);
        if (canvasType)
            Scene.CanvasManager.SwitchCanvas(canvasType);
    }
}
