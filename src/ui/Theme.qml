pragma Singleton
import QtQuick

// Every colour, type size and measure that the views share.
QtObject {
    readonly property color night: "#07111F"
    readonly property color dusk: "#0F2A45"
    readonly property color panelTop: "#1A3860"
    readonly property color panelBottom: "#0F2340"
    readonly property color well: "#0A182C"
    readonly property color edge: "#2B4C74"
    readonly property color edgeBright: "#4A76AD"
    readonly property color scrim: "#D9030810"

    readonly property color text: "#F3F7FC"
    readonly property color quiet: "#B9CCE4"
    readonly property color ink: "#10200A"
    readonly property color white: "#FFFFFF"
    readonly property color black: "#000000"

    readonly property color lime: "#B6F23A"
    readonly property color gold: "#FFC83D"
    readonly property color silver: "#CFDAE8"
    readonly property color bronze: "#E09A5F"
    readonly property color danger: "#FF5468"
    readonly property color good: "#4CD964"
    readonly property color sky: "#4FC3FF"

    // The tints of tiles and banners.
    readonly property color blue: "#2166CC"
    readonly property color violet: "#5B35C9"
    readonly property color teal: "#0F8F7F"
    readonly property color amber: "#C8601F"
    readonly property color rose: "#C22F63"

    readonly property color grass: "#218C48"
    readonly property color grassDark: "#1C7E40"
    readonly property color chalk: "#A0FFFFFF"

    // `small` is for badges and cards only: reading text is `body` or larger.
    readonly property int small: 16
    readonly property int body: 20
    readonly property int strong: 24
    readonly property int title: 30
    readonly property int hero: 48

    readonly property int gap: 8
    readonly property int space: 16
    readonly property int margin: 24
    readonly property int radius: 20
    readonly property int smallRadius: 14
    readonly property int touch: 64
    readonly property int headerHeight: 84

    readonly property int quick: 120
    readonly property int fade: 300

    // Device pixels to a unit, so that pictures are drawn sharp at any window size.
    property real pixelScale: 1
}
