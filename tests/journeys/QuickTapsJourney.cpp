#include "engine/reflect/EnumParser.h"
#include "shell/clubchooser/SwitchTeamManager.h"
#include "shell/navigation/CanvasManager.h"
#include "support/AnalyticsLog.h"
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

TEST_F(Journey, ADoubleTapOnRegisteringTheClubStopsOnTheStepThatItBrings)
{
    Launch();
    Type("manager-name", "آرش کمانگیر");
    Tap("next");
    PressBack();
    const QPoint finish = Controls::Centre(Find("finish"));
    for (const Pointer pointer : {Pointer::Mouse, Pointer::Finger}) {
        for (const int milliseconds : {30, 150}) {
            SCOPED_TRACE(testing::Message()
                         << (pointer == Pointer::Mouse ? "mouse, " : "finger, ") << milliseconds << " ms apart");
            TapInTurn({finish, finish}, milliseconds / 1000.0, pointer);
            See("همه چیز آماده است!");
            // The second tap of the two lands where the step that the first brought starts the game.
            ASSERT_EQ(Controls::Centre(Find("start-game")), finish);
            EXPECT_THAT(AnalyticsLog::Events(), testing::Not(testing::Contains("start_game_click_10")));
            Wait(2);
            ASSERT_EQ(EnumName(CanvasManager::Ins().view.current.value()), QString("Starter"));
            Tap("back");
        }
    }
}

} // namespace
