#pragma once

#include "engine/time/DateTime.h"

#include <boost/describe/enum.hpp>

BOOST_DEFINE_ENUM_CLASS(PeriodKind, Day, Week, Month, Season)

/// A day, week, month or season of the Persian calendar. Each begins at midnight in Iran; the moments are in UTC.
struct Period {
    DateTime start;
    DateTime end;
    /// Grows by one from each period to the next.
    int index = 0;

    static Period Around(DateTime moment, PeriodKind kind);
};
