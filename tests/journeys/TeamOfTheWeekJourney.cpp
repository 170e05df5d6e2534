#include "season/reference/TOW.h"
#include "season/reference/TeamDataHolder.h"
#include "support/Journey.h"

namespace {

TEST_F(Journey, TheTeamOfTheWeekOpensFromTheHeader)
{
    LaunchWithClub();
    Tap("to-TeamWeek");
    See(TeamDataHolder::GetTeamNameFa(TOW::team));
    See("پایان در: ");
    See("قدرت تیمت 5٪ بیشتر");
    Screenshot("team-of-the-week");

    PressBack();
    SeeNo("team-of-the-week");
}

} // namespace
