import QtQuick
import Velquarin

Page {
    id: page

    // For each AccountMenuType: its caption, its view and, if it has one, its `alert`.
    readonly property var tabs: [
        { key: "Profile", text: "پروفایل", view: "ProfileTab" },
        { key: "Task", text: "ماموریت روزانه", view: "TaskTab", alert: Scene.TaskAlert.active },
        { key: "DailyReward", text: "جایزه روزانه", view: "DailyRewardTab", alert: Scene.DailyRewardAlert.active },
        { key: "Social", text: "ارتباط با ما", view: "SocialTab" },
        { key: "Invite", text: "دعوت از دوستان", view: "InviteTab" },
        { key: "AccountInfo", text: "اطلاعات حساب", view: "ContactTab" },
        { key: "Settings", text: "تنظیمات", view: "SettingsList" },
        { key: "Achievements", text: "افتخارات", view: "CareerView" },
    ]

    title: "حساب کاربری"

    TabBar {
        id: bar

        height: parent.height
        anchors.left: parent.left
        vertical: true
        tabs: page.tabs
        current: Scene.AccountMenuManager.current
        onPicked: key => Scene.AccountMenuManager.SwitchTo(key)
    }
    Loader {
        readonly property string view: page.tabs.find(tab => tab.key === bar.current)?.view ?? ""

        anchors { top: parent.top; bottom: parent.bottom; left: bar.right; right: parent.right }
        anchors.leftMargin: Theme.space
        source: view ? view + ".qml" : ""
        onLoaded: fade.fadeIn()

        CanvasSmoothActivator { id: fade }
    }
}
