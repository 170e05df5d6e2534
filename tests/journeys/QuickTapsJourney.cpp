#include "engine/reflect/EnumParser.h"
#include "shell/clubchooser/SwitchTeamManager.h"
#include "shell/navigation/CanvasManager.h"
#include "support/Controls.h"
#include "support/Journey.h"
#include "support/Printers.h"

namespace {

TEST_F(Journey, TwoTabsTappedAtAFingersPaceBothAct)
{
    LaunchWithClub();
    const QList<QPoint> tabs{Controls::Centre(Find("to-Campaign")), Controls::Centre(Find("to-Account"))};
    for (const int milliseconds : {150, 250, 350}) {
        TapInTurn(tabs, milliseconds / 1000.0);
        EXPECT_EQ(EnumName(CanvasManager::Ins().view.current.value()), QString("Account"))
            << milliseconds << " ms apart";
        Tap("to-Home");
    }
}

TEST_F(Journey, TheSecondTapOfADoubleTapIsHeldWithinTheReachOfAFingerOrOfAMouse)
{
    Launch();
    Type("manager-name", "آرش کمانگیر");
    const QPoint next = Controls::Centre(Find("next"));
    // Further than a mouse's second click may land from its first, and nearer than a finger's second tap.
    const QPoint beside = next + QPoint(8, 0);
    // Whether the second tap marked a club of the chooser that the first one opened.
    const auto secondTapActs = [&](Pointer pointer) {
        TapInTurn({next, beside}, DoubleTapPause, pointer);
        See("club-chooser");
        const bool acts = SwitchTeamManager::Ins().view.marked.has_value();
        PressBack();
        Tap("back");
        return acts;
    };
    EXPECT_FALSE(secondTapActs(Pointer::Finger));
    EXPECT_TRUE(secondTapActs(Pointer::Mouse));
}

} // namespace
