/*
 * Looks up the tournament that a final league place earns, in a list ordered by place. Other
 * competitions and unfinished leagues earn nothing.
 */
#include "season/competitions/TournamentUnlockRules.h"

#include "core/util/Utilities.h"
#include "engine/base/Lists.h"
#include "engine/reflect/EnumParser.h"
#include "season/reference/TeamDataHolder.h"

std::vector<TournamentType> TournamentUnlockRules::CheckUnlocks(const Competition& comp)
{
    return CheckUnlocks(comp, Utilities::DeviceId());
}

std::vector<TournamentType> TournamentUnlockRules::CheckUnlocks(const Competition& comp, const QString& userId)
{
    if (comp.Type != CompetitionType::League || !comp.IsFinished)
        return {};
    const std::vector<QString>& byPlace = TeamDataHolder::LoadLeagueData(comp.SubType()).PromotTournament;
    // Place 1 reads entry 0. A team outside the league has position -1, and the resulting -2 is no
    // index of the list.
    const int index = comp.GetTeamPosition(userId) - 1;
    if (!HasIndex(byPlace, index))
        return {};
    return {EnumParser<TournamentType>::Parse(byPlace[index])};
}
