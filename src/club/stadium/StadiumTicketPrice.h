#pragma once

#include "club/stadium/StadiumRules.h"
#include "engine/scene/SceneSingleton.h"

/// The ticket panel: who would come to the stadium that is being looked at, and what they would pay. A match asks
/// `FanbaseManager::HomeIncome` instead.
class StadiumTicketPrice : public SceneSingleton<StadiumTicketPrice> {
public:
    struct View {
        /// The ticket level, which is kept on the device only and does not change the income.
        int priceSlider = 1;
        /// Whether the slider has left the stored level.
        bool submit = false;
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

    /// The slider was moved.
    void OnValueChange(int level);
    void SubmitTicketPrice();

private:
    void Initialize(const StadiumItem& owned, const StadiumDataModel& entry);

    QString _stadiumId;
};

BOOST_DESCRIBE_STRUCT(StadiumTicketPrice::View, (),
                      (priceSlider, submit, ticketPrice, impactPercentage, totalAttendancePerGame, totalAttendance,
                       totalParking, totalShop, income, coin))
BOOST_DESCRIBE_STRUCT(StadiumTicketPrice, (), (OnValueChange, SubmitTicketPrice))
