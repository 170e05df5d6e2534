#include "season/competitions/TournamentUnlockRules.h"

#include "engine/base/Lists.h"
#include "engine/reflect/EnumParser.h"
#include "season/reference/TeamDataHolder.h"

std::vector<TournamentType> TournamentUnlockRules::CheckUnlocks(const Competition& comp)
{
    if (comp.Type != CompetitionType::League || !comp.IsFinished)
        return {};
    const std::vector<QString>& byPlace = TeamDataHolder::LoadLeagueData(comp.SubType()).PromotTournament;
    const int index = comp.GetUserPosition() - 1;
    if (!HasIndex(byPlace, index))
        return {};
    return {EnumParser<TournamentType>::Parse(byPlace[index])};
}
