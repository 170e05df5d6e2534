#pragma once

#include "core/util/Utilities.h"

/// The calendar day of the daily tasks, which begins at midnight in Iran. The moments are in UTC.
namespace IranDay {

/// "yyyy-MM-dd", as a task's `lastClaimDate` holds it.
inline QString DateOf(DateTime moment)
{
    return (moment + Utilities::IranOffset).ToDate().toString(Qt::ISODate);
}

inline DateTime EndOf(DateTime moment)
{
    return (moment + Utilities::IranOffset).Date() + TimeSpan::Days(1) - Utilities::IranOffset;
}

} // namespace IranDay
