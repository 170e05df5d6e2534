import QtQuick
import QtQuick.Layouts
import Velquarin

Sheet {
    id: sheet

    readonly property var chooser: Scene.SwitchTeamManager
    readonly property bool hasMark: chooser.marked !== null
    // A change of club, which costs coins or a video; the club worn costs nothing to keep.
    readonly property bool isPaid: !chooser.isFree && !chooser.isWorn

    objectName: "club-chooser"
    title: "انتخاب باشگاه"
    onDismissed: chooser.Cancel()
    tools: [
        ResourceCounter {
            type: "Coin"
            visible: !sheet.chooser.isFree
        },
        Button {
            objectName: "by-video"
            visible: sheet.isPaid && sheet.chooser.videoButton
            enabled: sheet.hasMark
            kind: Button.Gold
            glyph: "video"
            text: "رایگان با ویدیو"
            onTapped: sheet.chooser.Video_Submit()
        },
        Button {
            objectName: "confirm"
            width: 280
            enabled: sheet.hasMark
            kind: Button.Primary
            text: sheet.hasMark ? "تایید" : "یک باشگاه انتخاب کنید"
            priceType: sheet.hasMark && sheet.isPaid ? "Coin" : ""
            price: sheet.chooser.price
            onTapped: sheet.chooser.isFree ? sheet.chooser.Submit() : sheet.chooser.Paid_Submit()
        }
    ]

    Well {
        id: leagues

        anchors { top: parent.top; bottom: parent.bottom; left: parent.left }
        width: 300
        radius: Theme.radius

        ScrollList {
            anchors.fill: parent
            anchors.margins: Theme.gap
            spacing: 0
            model: Scene.SwitchLeagueManager.list
            delegate: Tab {
                required property var modelData

                objectName: "tab-" + modelData.switchLeagueType
                width: ListView.view.width
                centered: false
                padding: Theme.space
                text: modelData.name
                picture: modelData.logo
                selected: modelData.switchLeagueType === Scene.SwitchLeagueManager.current
                onTapped: Scene.SwitchLeagueManager.SwitchLeague(modelData.switchLeagueType)
            }
        }
    }
    ScrollGrid {
        anchors { top: parent.top; bottom: parent.bottom; left: leagues.right; right: parent.right }
        anchors.leftMargin: Theme.gap
        minimumCellWidth: 176
        cellHeight: 172
        model: sheet.chooser.teams
        delegate: SwitchTeamController {
            required property int index

            selected: index === sheet.chooser.marked
            onTapped: sheet.chooser.SelectTeam(index)
        }
    }
}
