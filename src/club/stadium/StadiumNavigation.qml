import QtQuick
import Velquarin

// The tabs of a stadium's facilities.
TabBar {
    tabs: Facilities.tabs
    current: Scene.StadiumMenuManager.current
    onPicked: key => Scene.StadiumMenuManager.SwitchTo(key)
}
