#pragma once

#include "engine/scene/SceneSingleton.h"

/// Shows the club that a new user has chosen, and offers its name as the name of their own.
class AccountTeamManager : public SceneSingleton<AccountTeamManager> {
public:
    struct View {
        QString logo;
        QString teamName;
    } view;

    AccountTeamManager();

    void Initialize(const QString& logo, const QString& name);
};

BOOST_DESCRIBE_STRUCT(AccountTeamManager::View, (), (logo, teamName))
BOOST_DESCRIBE_STRUCT(AccountTeamManager, (), ())
