/*
 * Fills the prize list and the points table of the open event, numbering the prizes from 1 in the
 * order of the configuration.
 */
#include "events/tournament/TournamentReward.h"

#include "core/config/GameValues.h"
#include "engine/base/Lists.h"

void TournamentReward::Initialize(const TournamentDto& tournament)
{
    view.items.clear();
    for (const RewardDto& reward : tournament.rewards)
        view.items.push_back({Count(view.items) + 1, RewardItem::Of(reward)});
    view.leaderboardConditionsItem = LeaderboardConditionsItem::ForResults(GameValues::Get().tournamentPoints);
}
