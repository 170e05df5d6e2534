#pragma once

#include "engine/time/DateTime.h"

#include <boost/describe/class.hpp>

#include <vector>

/// One raid contest.
struct FootballRaidCollectionItem {
    QString raidType;
    QString raidId;
    QString status;
    int playerCount = 0;
    std::optional<DateTime> creatAt;
    std::optional<DateTime> startAt;
    std::optional<DateTime> endAt;
};
BOOST_DESCRIBE_STRUCT(FootballRaidCollectionItem, (), (raidType, raidId, status, playerCount, creatAt, startAt, endAt))

/// One participant of a raid.
struct FootballRaidPlayersCollectionItem {
    QString deviceId;
    QString raidType;
    QString raidId;
    QString playerName;
    QString playerTeamName;
    QString playerTeamId;
    int win = 0;
    int draw = 0;
    int lose = 0;
    int goalFor = 0;
    int goalRecived = 0;
    int loseLimit = 0;
    bool isActive = false;
    bool isRewardClaimed = false;

    int Score() const { return 3 * win + draw; }
};
BOOST_DESCRIBE_STRUCT(FootballRaidPlayersCollectionItem, (),
                      (deviceId, raidType, raidId, playerName, playerTeamName, playerTeamId, win, draw, lose, goalFor,
                       goalRecived, loseLimit, isActive, isRewardClaimed))

struct FootballRaidPlayersCollection {
    std::vector<FootballRaidPlayersCollectionItem> data;

    /// Best first: by points, goal difference and goals scored, and then by the fewest matches played.
    std::vector<FootballRaidPlayersCollectionItem> SortedPlayers() const;

    /// The place, from 1, that the row at that index takes in that order.
    int PlaceOf(int index) const;
};
BOOST_DESCRIBE_STRUCT(FootballRaidPlayersCollection, (), (data))
