#pragma once

#include "engine/scene/SceneSingleton.h"

/// The first step of a new club: the manager's name.
class AccountNameManager : public SceneSingleton<AccountNameManager> {
public:
    static inline Event<> OnChangeName;

    struct View {
        QString input;
    } view;

    /// Stores the name and moves on; false when it was refused.
    bool Submit();

    /// Opens the club chooser on the Iranian league.
    void CheckForStarter();
};

BOOST_DESCRIBE_STRUCT(AccountNameManager::View, (), (input))
BOOST_DESCRIBE_STRUCT(AccountNameManager, (), (Submit, CheckForStarter))
