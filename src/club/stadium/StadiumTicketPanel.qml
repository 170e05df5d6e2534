import QtQuick
import QtQuick.Layouts
import Velquarin

// The view of StadiumTicketPrice: the price of a ticket, and who comes to a match.
ColumnLayout {
    id: panel

    readonly property var ticket: Scene.StadiumTicketPrice

    component Line: Well {
        property alias text: label.text

        Layout.fillWidth: true
        Layout.fillHeight: true

        Label {
            id: label

            anchors { fill: parent; leftMargin: Theme.space; rightMargin: Theme.space }
            size: 22
            color: Theme.quiet
            markup: true
        }
    }

    spacing: Theme.gap

    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.space

        Picture {
            key: Facilities.picture("TicketPrice")
            size: Theme.touch
        }
        Label {
            Layout.fillWidth: true
            text: "درآمد هر بلیت"
            size: Theme.title
            bold: true
        }
        Amount {
            type: "Coin"
            text: panel.ticket.ticketPrice
            size: Theme.title
            color: Theme.gold
        }
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.space

        Label {
            objectName: "ticket-level"
            Layout.preferredWidth: 144
            text: `سطح بلیت: ${panel.ticket.priceSlider}`
            size: 22
            bold: true
        }
        Slider {
            readonly property int steps: Facilities.maxLevel - 1

            objectName: "ticket-slider"
            Layout.fillWidth: true
            Accessible.name: "سطح بلیت"
            value: (panel.ticket.priceSlider - 1) / steps
            onMoved: value => panel.ticket.OnValueChange(1 + Math.round(value * steps))
        }
        Button {
            objectName: "submit-ticket"
            enabled: panel.ticket.submit
            text: "ثبت"
            onTapped: panel.ticket.SubmitTicketPrice()
        }
    }
    Line { text: panel.ticket.impactPercentage }
    Line { text: panel.ticket.totalAttendancePerGame }
    Line { text: panel.ticket.totalAttendance }
    Line { text: panel.ticket.totalParking }
    Line { text: panel.ticket.totalShop }
}
