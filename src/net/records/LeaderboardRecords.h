/*
 * Holds the plain records for leaderboards: the query for a board, its rows, reported points, and
 * the configured points and prizes of a league. Boost.Describe exposes the members by their
 * spelling, capitals and underscores included, so renaming one changes whatever is derived from
 * those names.
 */
#pragma once

#include <QString>

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

/// Names a board by its `LeagueType` and `LeaderPeriodType`.
struct LeaderboardRequest {
    // Text, not enums: LeaderboardRequests.cpp fills both with EnumName, so renaming an enumerator
    // changes what is sent.
    QString leagueType;
    QString leaderPeriodType;
};
BOOST_DESCRIBE_STRUCT(LeaderboardRequest, (), (leagueType, leaderPeriodType))

/// One row of a board.
struct LeaderboardResponse {
    QString deviceId;
    QString name;
    QString teamName;
    QString teamId;
    int score = 0;
    int overall = 0;
    int rank = 0;
    // Likes are 64 bits wide, as in ViewUserAccountResponse; storing them in an int like the other
    // counts could cut them off.
    std::int64_t likes = 0;
};
BOOST_DESCRIBE_STRUCT(LeaderboardResponse, (), (deviceId, name, teamName, teamId, score, overall, rank, likes))

/// Points reported for one board.
struct LeaderboardEntry {
    QString leagueType;
    // The period is called `periodType` here but `leaderPeriodType` in LeaderboardRequest, so the
    // two records are not interchangeable.
    QString periodType;
    int score = 0;
};
BOOST_DESCRIBE_STRUCT(LeaderboardEntry, (), (leagueType, periodType, score))

/// Points by finishing place.
struct LeaderboardDataConditions {
    std::vector<int> league;
    std::vector<int> knockout;
};
BOOST_DESCRIBE_STRUCT(LeaderboardDataConditions, (), (league, knockout))

struct LeaderboardDataRewards_Special {
    QString imgUrl;
    QString reward;
};
BOOST_DESCRIBE_STRUCT(LeaderboardDataRewards_Special, (), (imgUrl, reward))

/// Prizes by place.
struct LeaderboardDataRewards {
    std::vector<int> Weekly;
    std::vector<int> Monthly;
    std::vector<int> Lifetime;
    // Special prizes exist for the monthly and lifetime boards; the weekly one has just its
    // numbers.
    std::vector<LeaderboardDataRewards_Special> Monthly_Special;
    std::vector<LeaderboardDataRewards_Special> Lifetime_Special;
};
BOOST_DESCRIBE_STRUCT(LeaderboardDataRewards, (), (Weekly, Monthly, Lifetime, Monthly_Special, Lifetime_Special))

/// The configured rules of one league's boards.
struct ConfigLeaderboardDataCollection {
    QString leagueId;
    LeaderboardDataConditions conditions;
    LeaderboardDataRewards rewards;
};
BOOST_DESCRIBE_STRUCT(ConfigLeaderboardDataCollection, (), (leagueId, conditions, rewards))
