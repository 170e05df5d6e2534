import QtQuick
import QtQuick.Layouts
import Velquarin

// The staff market: a tab for each post, and its candidates.
Page {
    id: screen

    readonly property var list: Scene.StaffListManager

    title: "بازار کادر فنی"
    tools: FacilityNavigation {}

    StaffNavigation {
        id: posts

        anchors.left: parent.left
        width: 232
        onPicked: grid.positionViewAtBeginning()
    }
    Label {
        anchors { top: posts.bottom; left: posts.left; right: posts.right; margins: Theme.space }
        text: "پس از امضای قرارداد، او را انتخاب کنید تا کارش را شروع کند."
        color: Theme.quiet
        align: Label.Center
        wrap: true
    }
    ScrollGrid {
        id: grid

        anchors { top: parent.top; bottom: parent.bottom; left: posts.right; right: parent.right }
        anchors { margins: -Theme.gap; leftMargin: Theme.gap }
        minimumCellWidth: 196
        cellHeight: 272
        model: screen.list.items

        delegate: TapArea {
            id: cell

            required property var modelData

            objectName: "staff-" + modelData.id
            width: grid.cellWidth
            height: grid.cellHeight
            Accessible.name: modelData.coachName
            onTapped: Scene.StaffDetailsManager.Initialize(modelData.id)

            StaffDetailsItem {
                anchors.fill: parent
                anchors.margins: Theme.gap
                card: cell.modelData
            }
        }
    }
    EmptyState {
        anchors.centerIn: grid
        visible: grid.count === 0
        glyph: "user"
        text: "فعلاً کسی برای این سمت آماده همکاری نیست"
    }
    Loader {
        active: Scene.StaffDetailsManager.panel
        sourceComponent: StaffDetailsDialog {}
    }
    BackHandler { onBack: Scene.CanvasManager.SwitchCanvas(screen.list.backButton) }
}
