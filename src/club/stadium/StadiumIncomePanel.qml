import QtQuick
import QtQuick.Layouts
import Velquarin

// What a home match in the shown stadium brings in, and from where.
Panel {
    id: panel

    readonly property var income: Scene.StadiumTicketPrice.income

    component Source: StatFigure {
        Layout.fillWidth: true
        ink: Theme.gold
    }

    implicitHeight: column.implicitHeight + 2 * Theme.space

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: Theme.space
        spacing: Theme.gap

        RowLayout {
            Label {
                Layout.fillWidth: true
                text: "درآمد هر بازی خانگی"
                size: Theme.strong
                bold: true
            }
            Amount {
                objectName: "income"
                type: "Coin"
                value: Scene.StadiumTicketPrice.coin
                size: Theme.title
                color: Theme.gold
            }
        }
        RowLayout {
            spacing: Theme.gap

            Source { caption: "بلیت"; text: panel.income.attendance }
            Source { caption: "پارکینگ"; text: panel.income.parking }
            Source { caption: "فروشگاه"; text: panel.income.shop }
            Source { caption: "اسپانسر"; text: panel.income.sponser }
        }
    }
}
