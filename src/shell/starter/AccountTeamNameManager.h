#pragma once

#include "engine/scene/SceneSingleton.h"

/// The second step of a new club: its name.
class AccountTeamNameManager : public SceneSingleton<AccountTeamNameManager> {
public:
    static inline Event<> OnChangeNameDone;

    struct View {
        QString input;
    } view;

    void Submit();
};

BOOST_DESCRIBE_STRUCT(AccountTeamNameManager::View, (), (input))
BOOST_DESCRIBE_STRUCT(AccountTeamNameManager, (), (Submit))
