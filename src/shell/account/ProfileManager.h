#pragma once

#include "engine/scene/SceneSingleton.h"

/// The manager's name and the account's id.
class ProfileManager : public SceneSingleton<ProfileManager> {
public:
    struct View {
        QString profileName;
        QString accountId;
    } view;

    ProfileManager();

    void CopyId();
};

BOOST_DESCRIBE_STRUCT(ProfileManager::View, (), (profileName, accountId))
BOOST_DESCRIBE_STRUCT(ProfileManager, (), (CopyId))
