#pragma once

#include "engine/scene/SceneSingleton.h"

struct UserCollection;

/// The manager's name and the account's public id. The device id is never shown: whoever knows it holds the account.
class ProfileManager : public SceneSingleton<ProfileManager> {
public:
    struct View {
        QString profileName;
        QString accountId;
    } view;

    ProfileManager();

    void CopyId();

private:
    void InitializeAccountId(const UserCollection& user);

    QString _publicId;
};

BOOST_DESCRIBE_STRUCT(ProfileManager::View, (), (profileName, accountId))
BOOST_DESCRIBE_STRUCT(ProfileManager, (), (CopyId))
