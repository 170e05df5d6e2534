/*
 * Builds the account from the server's answer. Both ways start with the areas in `WithBasics`; a
 * new club then gets a freshly made team and squad, while a registered one takes them from the
 * answer. Members that neither way sets keep their defaults.
 */
#include "core/model/DataStruct.h"

#include "core/util/Utilities.h"

namespace {

/// What the server holds even before a club is registered.
DataStruct WithBasics(const GetUserAccountResponseV3& response)
{
    return {.profile = RequiredArea(response.profile, "profile"),
            .res = Resources::FromServer(RequiredArea(response.res, "res")),
            .userGameplayData = RequiredArea(response.gameplayData, "gameplayData")};
}

} // namespace

DataStruct DataStruct::ForNewClub(const QString& teamName, const GetUserAccountResponseV3& response)
{
    DataStruct data = WithBasics(response);
    data.team = Team::ForNewClub(teamName);
    data.squad = Squad::ForNewClub();
    // One minute before the current time, so a new club starts with a reward time that has already
    // passed.
    data.dailyReward.time = (Utilities::GetCurTime() - TimeSpan::Minutes(1)).ticks;
    return data;
}

DataStruct DataStruct::FromServer(const GetUserAccountResponseV3& response)
{
    DataStruct data = WithBasics(response);
    // These three areas are asked for only here, so an answer without them still suffices for
    // `ForNewClub`.
    data.team = Team::FromServer(RequiredArea(response.team, "team"));
    data.squad = Squad::FromServer(RequiredArea(response.squad, "squad"));
    data.dailyReward = RequiredArea(response.dailyReward, "dailyReward");
    return data;
}
