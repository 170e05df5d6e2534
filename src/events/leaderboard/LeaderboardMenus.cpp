/*
 * Builds the league picker from the playable leagues and turns a choice of league or period into
 * view state plus an event. SwitchCanvas updates the view before it raises, so a listener that
 * reads the menu sees the new choice.
 */
#include "events/leaderboard/LeaderboardMenus.h"

#include "engine/base/Lists.h"
#include "engine/reflect/EnumParser.h"
#include "season/career/CompetitionListProvider.h"
#include "season/reference/CompetitionLogoHolder.h"
#include "season/reference/LeagueNameHelper.h"

namespace {

LeaderboardLeagueTypeMenuController Choice(LeagueType type)
{
    return {type, LeagueNameHelper::GetName(type, LeagueMode::offlineLeague),
            CompetitionLogoHolder::League(EnumName(type))};
}

} // namespace

LeaderboardLeagueTypeMenuManager::LeaderboardLeagueTypeMenuManager()
{
    view.leagues = Map(CompetitionListProvider::GetPlayableLeagues(), Choice);
    // No event is raised here. The board managers start at StarsLeague themselves, so both sides
    // agree from the outset.
    BaseSwitch(LeagueType::StarsLeague);
}

void LeaderboardLeagueTypeMenuManager::SwitchCanvas(LeagueType type)
{
    BaseSwitch(type);
    OnSelectLeagueType.Raise(type);
}

void LeaderboardLeagueTypeMenuManager::BaseSwitch(LeagueType type)
{
    const auto choice = Choice(type);
    view.current = type;
    view.title = choice.name;
    view.logo = choice.logo;
    view.panel = false;
}

void LeaderboardPeriodTypeMenuManager::SwitchCanvas(LeaderPeriodType type)
{
    view.current = type;
    OnSelectLeaderPeriodType.Raise(type);
}
