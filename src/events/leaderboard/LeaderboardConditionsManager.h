#pragma once

#include "engine/scene/SceneSingleton.h"
#include "events/leaderboard/LeaderboardConditionsItem.h"
#include "net/records/LeaderboardRecords.h"

/// What the final places of one league, and of its cup, are worth.
struct LeagueConditions {
    QString name;
    QString logo;
    LeaderboardConditionsItem league;
    LeaderboardConditionsItem knockout;
};
BOOST_DESCRIBE_STRUCT(LeagueConditions, (), (name, logo, league, knockout))

/// The table of how points are earned. A league that the configuration gives no rules is left out.
class LeaderboardConditionsManager : public SceneSingleton<LeaderboardConditionsManager> {
public:
    struct View {
        std::vector<LeagueConditions> leagues;
        LeaderboardConditionsItem match;
        LeaderboardConditionsItem vsMode;
    } view;

    std::vector<ConfigLeaderboardDataCollection> Data;

    LeaderboardConditionsManager();

    /// Null when the configuration has none for the league.
    const ConfigLeaderboardDataCollection* RulesOf(LeagueType league) const;

private:
    void Initialize();
};

BOOST_DESCRIBE_STRUCT(LeaderboardConditionsManager::View, (), (leagues, match, vsMode))
BOOST_DESCRIBE_STRUCT(LeaderboardConditionsManager, (), ())
