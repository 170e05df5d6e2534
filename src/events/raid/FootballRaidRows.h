#pragma once

#include "events/rewards/RewardItem.h"
#include "net/records/RaidRecords.h"

/// One participant of a raid's table. A place that nobody holds has no `deviceId`.
struct FootballRaidLeaderboardItem {
    int pos = 0;
    QString deviceId;
    bool isPlayer = false;
    QString playerName;
    QString teamName;
    QString teamLogo;
    int totalMatch = 0;
    int win = 0;
    int draw = 0;
    int lose = 0;
    int goalFor = 0;
    int goalRecived = 0;
    int goalDevide = 0;
    int score = 0;

    static FootballRaidLeaderboardItem Of(int pos, const FootballRaidPlayersCollectionItem& entry);
};
BOOST_DESCRIBE_STRUCT(FootballRaidLeaderboardItem, (),
                      (pos, deviceId, isPlayer, playerName, teamName, teamLogo, totalMatch, win, draw, lose, goalFor,
                       goalRecived, goalDevide, score))

/// A prize, and who would win it as things stand.
struct FootballRaidLeaderboardRewardItem {
    FootballRaidLeaderboardItem holder;
    RewardItem reward;
};
BOOST_DESCRIBE_STRUCT(FootballRaidLeaderboardRewardItem, (), (holder, reward))
