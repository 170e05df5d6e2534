#pragma once

#include "engine/reflect/Reflection.h"

#include <QString>

#include <vector>

/// One club, or one nation of the World Cup.
struct TeamData {
    QString name_en; ///< The club's id.
    QString name_fa;
    int formationOverall = 0;
    int squadOverall = 0;
    std::vector<QString> colors; ///< The shirt, then its trim.
};

/// By final place, the champion's first.
struct TeamArray_FinishRewardsItem {
    std::vector<int> gem;
    std::vector<int> ttoken;
};

struct TeamArray_FinishRewards {
    TeamArray_FinishRewardsItem league;
    TeamArray_FinishRewardsItem knockout;
    TeamArray_FinishRewardsItem ucl;
};

/// For a win, a draw and a loss.
struct TeamArray_IngameRewardsItem {
    std::vector<int> coin;
    std::vector<int> squad_xp;
    std::vector<int> ttoken;
};

struct TeamArray_IngameRewards {
    TeamArray_IngameRewardsItem league;
    TeamArray_IngameRewardsItem knockout;
    TeamArray_IngameRewardsItem ucl;
};

struct TeamArray_LeaderboardRewards_Special {
    QString imgUrl;
    QString reward;
};

/// Gems by leaderboard rank, the leader's first.
struct TeamArray_LeaderboardRewards {
    std::vector<int> Weekly;
    std::vector<int> Monthly;
    std::vector<int> Lifetime;
    std::vector<TeamArray_LeaderboardRewards_Special> Monthly_Special;
    std::vector<TeamArray_LeaderboardRewards_Special> Lifetime_Special;
};

struct TeamArray_UI {
    QString bgColor;
    QString textColor;
    QString buttonColor;
    QString buttonTextColor;
    QString title;
    QString iconId;
};

/// One league of the configuration: its clubs, its selection card and what it asks and pays.
struct TeamArray {
    std::vector<TeamData> team;
    TeamArray_FinishRewards finishRewards;
    TeamArray_IngameRewards ingameRewards;
    TeamArray_LeaderboardRewards leaderboardRewards;
    TeamArray_UI UI;
    int powerRequeired = 0;
    std::vector<QString> trophyRequired;   ///< The leagues that must have been won before joining.
    std::vector<QString> PromotTournament; ///< The tournament that each final place unlocks, the champion's first.

    QString GetLogo(int index) const;
};

BOOST_DESCRIBE_STRUCT(TeamData, (), (name_en, name_fa, formationOverall, squadOverall, colors))
BOOST_DESCRIBE_STRUCT(TeamArray_FinishRewardsItem, (), (gem, ttoken))
BOOST_DESCRIBE_STRUCT(TeamArray_FinishRewards, (), (league, knockout, ucl))
BOOST_DESCRIBE_STRUCT(TeamArray_IngameRewardsItem, (), (coin, squad_xp, ttoken))
BOOST_DESCRIBE_STRUCT(TeamArray_IngameRewards, (), (league, knockout, ucl))
BOOST_DESCRIBE_STRUCT(TeamArray_LeaderboardRewards_Special, (), (imgUrl, reward))
BOOST_DESCRIBE_STRUCT(TeamArray_LeaderboardRewards, (), (Weekly, Monthly, Lifetime, Monthly_Special, Lifetime_Special))
BOOST_DESCRIBE_STRUCT(TeamArray_UI, (), (bgColor, textColor, buttonColor, buttonTextColor, title, iconId))
BOOST_DESCRIBE_STRUCT(TeamArray, (),
                      (team, finishRewards, ingameRewards, leaderboardRewards, UI, powerRequeired, trophyRequired,
                       PromotTournament))
