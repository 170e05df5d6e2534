import QtQuick
import Velquarin

// The tabs that the stadium screen and the staff market share.
TabBar {
    tabs: [{ key: "Stadium", text: "ورزشگاه" }, { key: "Staff", text: "کادر فنی" }]
    current: Scene.FacilityMenuManager.current
    onPicked: key => Scene.FacilityMenuManager.SwitchTo(key)
}
