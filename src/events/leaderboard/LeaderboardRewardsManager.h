#pragma once

#include "core/model/CompetitionEnums.h"
#include "core/model/EventEnums.h"
#include "engine/scene/SceneSingleton.h"
#include "net/records/LeaderboardRecords.h"

/// The special prizes of the monthly or the seasonal draw, which are the same for every league.
class LeaderboardRewardsManager : public SceneSingleton<LeaderboardRewardsManager> {
public:
    struct View {
        QString title;
        std::vector<LeaderboardDataRewards_Special> specialRewards;
    } view;

    LeaderboardRewardsManager();

private:
    void Initialize(LeagueType leagueType, LeaderPeriodType periodType);
};

BOOST_DESCRIBE_STRUCT(LeaderboardRewardsManager::View, (), (title, specialRewards))
BOOST_DESCRIBE_STRUCT(LeaderboardRewardsManager, (), ())
