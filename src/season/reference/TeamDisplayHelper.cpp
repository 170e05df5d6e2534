/*
 * Chooses the names and pictures shown for teams, putting the user's own club name in place of a
 * catalogue name where it applies.
 */
#include "season/reference/TeamDisplayHelper.h"

#include "core/data/DataManager.h"
#include "core/util/CountryFlagHolder.h"
#include "core/util/Utilities.h"
#include "season/reference/TeamDataHolder.h"
#include "season/reference/TeamLogoHolder.h"

QString TeamDisplayHelper::GetTeamName(const CompetitionTeamShell& team, bool isFifaWorldCup)
{
    // At the World Cup the user plays as a nation, so the nation's name is shown and not the
    // club's.
    if (team.IsPlayer() && !isFifaWorldCup)
        return DataManager::data->team.teamName;
    return TeamDataHolder::GetTeamNameFa(team.TeamId);
}

QString TeamDisplayHelper::GetTeamName(const Competition* competition, const QString& teamUniqueId)
{
    if (teamUniqueId.isEmpty())
        return "?";
    // Comes before the competition is consulted, so the user's club is named even when that
    // pointer is null.
    if (teamUniqueId == Utilities::DeviceId())
        return DataManager::data->team.teamName;
    const auto team = competition ? competition->GetTeam(teamUniqueId) : nullptr;
    return team ? TeamDataHolder::GetTeamNameFa(team->TeamId) : teamUniqueId;
}

QString TeamDisplayHelper::GetTeamIcon(const CompetitionTeamShell& team, bool isFifaWorldCup)
{
    return isFifaWorldCup ? CountryFlagHolder::GetFlag(team.TeamId) : TeamLogoHolder::GetTeamLogo(team.TeamId);
}
