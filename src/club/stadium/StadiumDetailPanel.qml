import QtQuick
import QtQuick.Layouts
import Velquarin

// An owned stadium: its picture, its income and its select button beside a tab for each facility.
RowLayout {
    spacing: Theme.space

    ColumnLayout {
        Layout.fillWidth: false
        Layout.preferredWidth: 464
        spacing: Theme.space

        StadiumBanner {
            Layout.fillWidth: true
            Layout.fillHeight: true
            stadium: Scene.StadiumDetailManager.stadiumItem
            highlighted: stadium.selected
            nameSize: Theme.title
        }
        StadiumIncomePanel { Layout.fillWidth: true }
        Button {
            objectName: "select-stadium"
            Layout.fillWidth: true
            enabled: Scene.StadiumSelectionManager.selectBtn
            kind: Button.Gold
            glyph: enabled ? "home" : "check"
            text: Scene.StadiumSelectionManager.selectTxt
            onTapped: Scene.StadiumSelectionManager.SelectStadium()
        }
    }
    ColumnLayout {
        spacing: Theme.space

        StadiumNavigation {
            id: tabBar

            Layout.fillWidth: true
        }
        Panel {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Repeater {
                model: Scene.StadiumDetailManager.facilities

                StadiumDetailBase {
                    anchors.fill: parent
                    anchors.margins: Theme.margin
                    visible: menuType === tabBar.current
                }
            }
            StadiumTicketPanel {
                anchors.fill: parent
                anchors.margins: Theme.margin
                visible: tabBar.current === "TicketPrice"
            }
        }
    }
}
