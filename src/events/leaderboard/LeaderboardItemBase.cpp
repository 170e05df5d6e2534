/*
 * Combines a server entry, the team's logo and an optional prize into one row of a board.
 */
#include "events/leaderboard/LeaderboardItemBase.h"

#include "season/reference/TeamLogoHolder.h"

namespace {

constexpr int PodiumPlaces = 3;

} // namespace

LeaderboardItemBase LeaderboardItemBase::Of(const LeaderboardResponse& response, bool isPlayer, const RewardDto* reward)
{
    // The user has a badge at any rank, others only in the first three: rank 3 has one, rank 4
    // doesn't. A null reward gives an empty RewardItem.
    return {.deviceId = response.deviceId,
            .userName = response.name,
            .teamName = response.teamName,
            .teamLogo = TeamLogoHolder::GetTeamLogo(response.teamId),
            .score = response.score,
            .rank = response.rank,
            .isPlayer = isPlayer,
            .playerBadge = isPlayer || response.rank <= PodiumPlaces,
            .rewards = reward ? RewardItem::Of(*reward) : RewardItem{}};
}
