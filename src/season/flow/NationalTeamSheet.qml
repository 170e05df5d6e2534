import QtQuick
import Velquarin

// The view of NationalTeamSelector.
Sheet {
    id: sheet

    readonly property var picker: Scene.NationalTeamSelector

    objectName: "nations"
    title: "تیم ملی خود را برای جام جهانی انتخاب کنید"
    onDismissed: picker.Cancel()

    ScrollGrid {
        id: grid

        anchors.fill: parent
        minimumCellWidth: 170
        cellHeight: 144
        model: sheet.picker.items
        delegate: TapArea {
            id: nation

            required property var modelData

            objectName: "nation-" + modelData.teamId
            width: grid.cellWidth
            height: grid.cellHeight
            Accessible.name: modelData.teamName
            onTapped: sheet.picker.Select(modelData.teamId)

            Panel {
                anchors { fill: parent; margins: 6 }
                highlighted: nation.modelData.teamId === sheet.picker.lastChoice

                Picture {
                    anchors { top: parent.top; topMargin: Theme.space; horizontalCenter: parent.horizontalCenter }
                    width: 92
                    height: 69
                    key: nation.modelData.teamFlag
                    cover: true
                    radius: Theme.gap
                }
                Label {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
                    text: nation.modelData.teamName
                    bold: true
                    fit: true
                    align: Label.Center
                }
            }
        }
    }
}
