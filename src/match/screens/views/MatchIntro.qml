import QtQuick
import Velquarin

// The clip, then the card of the match, then the call to the kick-off.
Item {
    id: intro

    readonly property bool showsCard: Scene.MatchSimulateIntro.matchDataPanel
    property bool hasShownCard: false

    objectName: "matchIntro"
    onShowsCardChanged: hasShownCard = true

    InputBlocker {}
    BackHandler { onBack: Scene.MatchSimulateIntro.OnSkipClicked() }
    MatchIntroClip {
        anchors.fill: parent
        showsBall: !intro.hasShownCard
    }
    Loader {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -32
        active: intro.showsCard
        sourceComponent: MatchIntroCard {}
    }
    Loader {
        anchors.centerIn: parent
        active: intro.hasShownCard && !intro.showsCard
        sourceComponent: MatchCaption { text: "بازی شروع می‌شود"; glyph: "whistle" }
    }
    Chip {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: skip.verticalCenter
        visible: intro.hasShownCard
        glyph: "boot"
        text: "برای پاس دادن، روی یکی از هم‌تیمی‌های نزدیک بزن"
        tint: Theme.text
    }
    Button {
        id: skip

        objectName: "skipIntro"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        text: "رد کردن"
        onTapped: Scene.MatchSimulateIntro.OnSkipClicked()
    }
}
