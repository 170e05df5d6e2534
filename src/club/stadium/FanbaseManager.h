#pragma once

#include "club/stadium/FanbaseRules.h"
#include "club/stadium/StadiumRules.h"
#include "engine/scene/SceneSingleton.h"

/// The club's fan base, counted from its career each time the account loads.
class FanbaseManager : public SceneSingleton<FanbaseManager> {
public:
    struct View {
        QString fanbaseTxt;
        QString attendance;
    } view;

    FanbaseManager();

    int Fanbase() const { return _fanbase; }

    /// What these fans pay at a match in the home stadium.
    StadiumIncome HomeIncome() const;

private:
    void Recount();

    int _fanbase = FanbaseRules::MinFanbase;
};
BOOST_DESCRIBE_STRUCT(FanbaseManager::View, (), (fanbaseTxt, attendance))
BOOST_DESCRIBE_STRUCT(FanbaseManager, (), (view))
