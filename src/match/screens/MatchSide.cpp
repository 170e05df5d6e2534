#include "match/screens/MatchSide.h"

#include "core/util/CountryFlagHolder.h"
#include "match/realtime/MatchSimulatorVisual.h"
#include "season/competitions/Competition.h"
#include "season/reference/TeamDataHolder.h"

MatchSide MatchSide::Of(const MatchTeamData& side)
{
    const QString& id = side.team->TeamId;
    const QString name = TeamDataHolder::GetTeamNameFa(id);
    const bool isNation = MatchSimulatorVisual::Ins().comp->IsFifaWorldCup();
    return {.name = name.isEmpty() ? (side.isHome ? "میزبان" : "میهمان") : name,
            .icon = isNation ? CountryFlagHolder::GetFlag(id) : TeamDataHolder::GetLogo(id)};
}
