import QtQuick
import Velquarin

// The tabs of the staff market: one for each post that has candidates.
TabBar {
    vertical: true
    tabs: [
        { key: "HeadCoach", text: "سرمربی", picture: "icons/Headcoach" },
        { key: "TrainingCoach", text: "مربی تمرین", picture: "icons/TrainingCoach" },
        { key: "Doctor", text: "دکتر تیم", picture: "icons/Doctor" },
    ]
    current: Scene.StaffMenuManager.current
    onPicked: key => Scene.StaffMenuManager.SwitchTo(key)
}
