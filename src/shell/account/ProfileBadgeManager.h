#pragma once

#include "core/model/UserGameplayData.h"

/// How often a manager has won one league's leaderboard, for each length of period.
struct ProfileBadgeItem_Leaderboard {
    QString name;
    QString logo;
    int weekly = 0;
    int monthly = 0;
    int season = 0;
};

BOOST_DESCRIBE_STRUCT(ProfileBadgeItem_Leaderboard, (), (name, logo, weekly, monthly, season))

namespace ProfileBadgeManager {

/// One item for each playable league.
std::vector<ProfileBadgeItem_Leaderboard> Badges(const GameplayStruct& data);

} // namespace ProfileBadgeManager
