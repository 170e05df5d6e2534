#pragma once

#include "club/stadium/StadiumCatalogue.h"
#include "core/model/Facility.h"

/// One figure of a stadium, with bars that compare it with the best that any stadium offers.
struct StadiumStatsItem {
    StadiumMenuType menuType = {};
    QString value;
    /// What this stadium reaches at the top level, and what it has now.
    float fillMax = 0;
    float fillCurrent = 0;

    /// The figure at the top level, as the buy panel shows it.
    static StadiumStatsItem Best(StadiumMenuType menuType, const StadiumDataModel& entry);

    /// The figure at the owned level.
    static StadiumStatsItem Current(StadiumMenuType menuType, const StadiumDataModel& entry, const StadiumItem& owned);

    static QString StaminaText(float percent);
};
BOOST_DESCRIBE_STRUCT(StadiumStatsItem, (), (menuType, value, fillMax, fillCurrent))
