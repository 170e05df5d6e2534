/*
 * Opens the team of the week from the account screen and checks its texts and the marked header
 * tab.
 */
#include "season/reference/TOW.h"
#include "season/reference/TeamDataHolder.h"
#include "support/Journey.h"

#include <QQuickItem>

namespace {

TEST_F(Journey, TheTeamOfTheWeekOpensFromTheHeader)
{
    LaunchWithClub();
    const auto isMarked = [&](const QString& tab) { return Find(tab)->property("selected").toBool(); };
    Tap("to-Account");
    Tap("to-TeamWeek");
    See(TeamDataHolder::GetTeamNameFa(TOW::team));
    See("پایان در: ");
    See("قدرت تیمت 5٪ بیشتر");
    Screenshot("team-of-the-week");
    EXPECT_TRUE(isMarked("to-TeamWeek"));

    // Back closes the panel over the account screen, so the mark must return to that tab.
    PressBack();
    SeeNo("team-of-the-week");
    EXPECT_TRUE(isMarked("to-Account"));
}

} // namespace
