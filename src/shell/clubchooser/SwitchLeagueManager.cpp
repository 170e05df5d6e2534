/*
 * Builds the league tabs once, in the order of the playable leagues, and announces each switch to
 * its listeners.
 */
#include "shell/clubchooser/SwitchLeagueManager.h"

#include "engine/reflect/EnumParser.h"
#include "season/career/CompetitionListProvider.h"
#include "season/reference/CompetitionLogoHolder.h"
#include "season/reference/LeagueNameHelper.h"

SwitchLeagueManager::SwitchLeagueManager()
{
    for (const LeagueType league : CompetitionListProvider::GetPlayableLeagues())
        view.list.push_back(
            {league, LeagueNameHelper::GetLeagueName(league), CompetitionLogoHolder::League(EnumName(league))});
}

void SwitchLeagueManager::SwitchLeague(LeagueType type)
{
    // Set before the event is raised, so that listeners reading the view already find the new
    // league.
    view.current = type;
    OnSwitchLeague.Raise(type);
}
