#pragma once

#include "club/stadium/StadiumRules.h"
#include "engine/scene/SceneSingleton.h"

/// The ticket panel: who would come to the stadium that is being looked at, and what they would pay. A match asks
/// `FanbaseManager::HomeIncome` instead.
class StadiumTicketPrice : public SceneSingleton<StadiumTicketPrice> {
public:
    struct View {
        QString ticketPrice;
        QString impactPercentage;
        QString totalAttendancePerGame;
        QString totalAttendance;
        QString totalParking;
        QString totalShop;
        StadiumIncome income;
        int coin = 0;
    } view;

    StadiumTicketPrice();

private:
    void Initialize(const StadiumItem& owned, const StadiumDataModel& entry);
};

BOOST_DESCRIBE_STRUCT(StadiumTicketPrice::View, (),
                      (ticketPrice, impactPercentage, totalAttendancePerGame, totalAttendance, totalParking, totalShop,
                       income, coin))
BOOST_DESCRIBE_STRUCT(StadiumTicketPrice, (), ())
