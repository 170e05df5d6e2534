/*
 * Turns each received set of gameplay data into the leaderboard badges that the profile shows. The
 * constructor subscribes, and the handler replaces the whole list, so badges from an earlier event
 * do not pile up.
 */
#pragma once

#include "core/data/DataManager.h"
#include "shell/account/ProfileBadgeManager.h"

/// The user's own leaderboard badges.
class ProfileGameplayDataManager : public SceneSingleton<ProfileGameplayDataManager> {
public:
    struct View {
        std::vector<ProfileBadgeItem_Leaderboard> leaderboard;
    } view;

    ProfileGameplayDataManager()
    {
        Listen(DataManager::OnReciveUserGameplayData,
               [this](const UserGameplayData& data) { view.leaderboard = ProfileBadgeManager::Badges(data.gameplay); });
    }
};

BOOST_DESCRIBE_STRUCT(ProfileGameplayDataManager::View, (), (leaderboard))
BOOST_DESCRIBE_STRUCT(ProfileGameplayDataManager, (), ())
