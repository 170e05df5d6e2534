#include "match/screens/MatchSide.h"

#include "core/util/CountryFlagHolder.h"
#include "match/realtime/MatchSimulatorVisual.h"
#include "season/competitions/Competition.h"
#include "season/reference/TeamDataHolder.h"
#include "season/reference/TeamDisplayHelper.h"

MatchSide MatchSide::Of(const MatchTeamData& side)
{
    const QString& id = side.team->TeamId;
    const bool isNation = MatchSimulatorVisual::Ins().comp->IsFifaWorldCup();
    // The user's club goes by the name that the user gave it, as in the tables and fixtures.
    const QString name = TeamDisplayHelper::GetTeamName(*side.team, isNation);
    return {.name = name.isEmpty() ? (side.isHome ? "میزبان" : "میهمان") : name,
            .icon = isNation ? CountryFlagHolder::GetFlag(id) : TeamDataHolder::GetLogo(id)};
}
