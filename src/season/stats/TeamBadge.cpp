/*
 * Makes the icon and name under which a team is shown, or a placeholder for a team not yet known.
 */
#include "season/stats/TeamBadge.h"

#include "season/reference/TeamDisplayHelper.h"
#include "season/reference/TeamLogoHolder.h"

TeamBadge TeamBadge::Of(const CompetitionTeamShell& team, const Competition& competition)
{
    // Passed to both lookups, so that icon and name follow the same rule.
    const bool isFifaWorldCup = competition.IsFifaWorldCup();
    return {TeamDisplayHelper::GetTeamIcon(team, isFifaWorldCup), TeamDisplayHelper::GetTeamName(team, isFifaWorldCup),
            team.IsPlayer()};
}

TeamBadge TeamBadge::Unknown()
{
    return {TeamLogoHolder::Default, "?"};
}
