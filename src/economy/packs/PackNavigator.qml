import QtQuick
import Velquarin

// Scrolls the list of packs to one of them. A pack that is not listed moves nothing.
ScrollNavigator {
    function navigate(packId) {
        navigateToItemSmooth(Scene.PackManager.IndexOf(packId), ListView.Center);
    }
}
