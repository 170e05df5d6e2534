#pragma once

#include "engine/scene/SceneSingleton.h"
#include "engine/time/DateTime.h"

/// The page of a restricted account. It is decided at each account load, and does not count down.
class BanUserManager : public SceneSingleton<BanUserManager> {
public:
    struct View {
        bool panel = false;
        QString timeLeft;
    } view;

    BanUserManager();

private:
    Task<> Handler(DateTime restrictedTime);
};

BOOST_DESCRIBE_STRUCT(BanUserManager::View, (), (panel, timeLeft))
BOOST_DESCRIBE_STRUCT(BanUserManager, (), ())
