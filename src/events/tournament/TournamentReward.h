/*
 * Holds the reward part of the tournament panel, which TournamentLoader refills through Initialize
 * each time it opens an event.
 */
#pragma once

#include "engine/scene/SceneSingleton.h"
#include "events/leaderboard/LeaderboardConditionsItem.h"
#include "events/rewards/RewardItem.h"
#include "events/tournament/TournamentDto.h"

// One prize, where `rank` is the place that wins it, 1 for the leader.
struct TournamentRewardsItem {
    int rank = 0;
    RewardItem rewards;
};
BOOST_DESCRIBE_STRUCT(TournamentRewardsItem, (), (rank, rewards))

/// What the open event's places win, and what a match is worth in it.
class TournamentReward : public SceneSingleton<TournamentReward> {
public:
    struct View {
        std::vector<TournamentRewardsItem> items;
        LeaderboardConditionsItem leaderboardConditionsItem;
    } view;

    void Initialize(const TournamentDto& tournament);
};

BOOST_DESCRIBE_STRUCT(TournamentReward::View, (), (items, leaderboardConditionsItem))
BOOST_DESCRIBE_STRUCT(TournamentReward, (), ())
