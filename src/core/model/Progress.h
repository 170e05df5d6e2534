#pragma once

#include "engine/time/DateTime.h"

#include <boost/describe/class.hpp>

#include <vector>

// The account's progress in packs, daily rewards and events.

struct PackProgress {
    QString packId;
    int remainingFreeChances = 0;
    int remainingMaxPurchases = 0;
    std::uint8_t pityCounter = 0;
    std::vector<QString> purchasedPlayerIds;
};
BOOST_DESCRIBE_STRUCT(PackProgress, (),
                      (packId, remainingFreeChances, remainingMaxPurchases, pityCounter, purchasedPlayerIds))

struct UserPackData {
    double chanceMultiplier = 0;
    std::vector<PackProgress> packs;
};
BOOST_DESCRIBE_STRUCT(UserPackData, (), (chanceMultiplier, packs))

struct DailyTaskItem {
    QString taskId;
    int progress = 0;
    /// "yyyy-MM-dd" in Iran time; empty when never claimed.
    QString lastClaimDate;
};
BOOST_DESCRIBE_STRUCT(DailyTaskItem, (), (taskId, progress, lastClaimDate))

struct DailyTask {
    std::vector<DailyTaskItem> tasks;
};
BOOST_DESCRIBE_STRUCT(DailyTask, (), (tasks))

struct DailyReward {
    /// Days claimed in the current run.
    std::uint8_t session = 0;
    /// When the next claim is allowed, in ticks.
    std::int64_t time = 0;
};
BOOST_DESCRIBE_STRUCT(DailyReward, (), (session, time))

struct CampaignCollectionItem {
    QString campaignId;
    /// Steps completed.
    int progression = 0;
    /// Steps claimed on the free track, and on the VIP track.
    int reward = 0;
    int rewardVip = 0;
    /// Progress towards the current step's condition.
    int conditionTarget = 0;
};
BOOST_DESCRIBE_STRUCT(CampaignCollectionItem, (), (campaignId, progression, reward, rewardVip, conditionTarget))

struct Campaign {
    std::vector<CampaignCollectionItem> items;
    /// When the VIP track closes.
    DateTime viplen;

    bool IsVip(DateTime now) const { return viplen > now; }
};
BOOST_DESCRIBE_STRUCT(Campaign, (), (items, viplen))

/// The raids that the user has joined.
struct FootballRaid {
    std::vector<QString> items;
};
BOOST_DESCRIBE_STRUCT(FootballRaid, (), (items))

struct LeaderboardTicket {
    int totalTicket = 0;
    int totalPoints = 0;
    int matchWon = 0;
    int matchDraw = 0;
    int matchLost = 0;
    int goal = 0;
    int goalReceived = 0;

    /// Adds each amount to its counter.
    void SetMatchData(int tickets, int points, int won, int drawn, int lost, int scored, int conceded)
    {
        totalTicket += tickets;
        totalPoints += points;
        matchWon += won;
        matchDraw += drawn;
        matchLost += lost;
        goal += scored;
        goalReceived += conceded;
    }
};
BOOST_DESCRIBE_STRUCT(LeaderboardTicket, (),
                      (totalTicket, totalPoints, matchWon, matchDraw, matchLost, goal, goalReceived))

/// The user's standing in one tournament event.
struct TournamentCollection {
    QString deviceId;
    QString tournamentId;
    int totalPoints = 0;
    int matchWon = 0;
    int matchDraw = 0;
    int matchLost = 0;
    int goal = 0;
    int goalReceived = 0;
};
BOOST_DESCRIBE_STRUCT(TournamentCollection, (),
                      (deviceId, tournamentId, totalPoints, matchWon, matchDraw, matchLost, goal, goalReceived))

struct Tournament {
    std::vector<TournamentCollection> items;
};
BOOST_DESCRIBE_STRUCT(Tournament, (), (items))
