/*
 * Turns stored ticks and the game clock into moments, spans and display texts. Both span
 * directions read the same clock, so they change sign as the moment passes. The two duration texts
 * share one path: the seconds are split into four units, then the parts to show are picked and
 * joined.
 */
#include "core/util/Utilities.h"

#include "core/util/GameClock.h"
#include "engine/base/Lists.h"

#include <QDateTime>

namespace {

struct DurationPart {
    qint64 count;
    const char* unit;
};

using Duration = std::vector<DurationPart>;

// Drops the fraction, then takes each unit from what the larger ones leave: 93784 seconds give 1
// day, 2 hours, 3 minutes and 4 seconds. The result has four parts in every case, which the
// callers' iterator arithmetic relies on.
Duration Split(double seconds)
{
    const auto whole = static_cast<qint64>(seconds);
    return {
        {whole / 86400, "روز"}, {whole % 86400 / 3600, "ساعت"}, {whole % 3600 / 60, "دقیقه"}, {whole % 60, "ثانیه"}};
}

/// The largest unit that is not zero and up to two that follow it, stopping at a zero.
Duration ShownParts(const Duration& all)
{
    constexpr int MostParts = 3;
    // The search ends before the seconds, so a zero duration still yields one part, "0" seconds,
    // and the iterator can be dereferenced.
    auto part = std::find_if(all.begin(), all.end() - 1, [](const DurationPart& each) { return each.count > 0; });
    Duration shown{*part};
    // 90000 seconds show 1 day and 1 hour, then stop at the zero minutes.
    while (++part != all.end() && part->count != 0 && Count(shown) < MostParts)
        shown.push_back(*part);
    return shown;
}

QString TwoDigits(qint64 count)
{
    // The sign is added after padding, so -5 gives "-05".
    return (count < 0 ? "-" : "") + QString::number(std::abs(count)).rightJustified(2, '0');
}

} // namespace

DateTime Utilities::GetCurTime()
{
    return GameClock::Now();
}

DateTime Utilities::GetCurTimeIran()
{
    return GetCurTime() + IranOffset;
}

DateTime Utilities::StoredMoment(std::int64_t stored)
{
    // Keeps the low 62 bits as ticks and drops the two flag bits.
    constexpr std::int64_t TickBits = (std::int64_t{1} << 62) - 1;
    const DateTime moment{stored & TickBits};
    // The top bit is the sign bit, so a negative number marks local time, which the device's
    // current offset turns into UTC.
    const bool isLocal = stored < 0;
    return isLocal ? moment - TimeSpan::Seconds(QDateTime::currentDateTime().offsetFromUtc()) : moment;
}

TimeSpan Utilities::TimeSpendReverse(std::int64_t from)
{
    return TimeSpendReverse(StoredMoment(from));
}

TimeSpan Utilities::TimeSpendReverse(DateTime from)
{
    return from - GetCurTime();
}

TimeSpan Utilities::TimeSpend(std::int64_t from)
{
    return GetCurTime() - StoredMoment(from);
}

QString Utilities::ConvertTimeToDay_Semi(double seconds)
{
    QStringList words;
    for (const DurationPart& part : ShownParts(Split(std::max(seconds, 0.0))))
        words << QString::number(part.count) << part.unit;
    return words.join(' ');
}

QString Utilities::ConvertTimeToDay_SemiNoneString(double seconds)
{
    const Duration all = Split(seconds);
    const bool isUnderAnHour = seconds < TimeSpan::Hours(1).TotalSeconds();
    QStringList fields;
    // Under an hour the minutes stay even when zero: 65 seconds give "05:01" and 5 give "05:00".
    // Longer times drop the small units: 93784 seconds give "03:02:01", for minutes, hours and
    // days.
    for (const DurationPart& part : isUnderAnHour ? Duration(all.end() - 2, all.end()) : ShownParts(all))
        fields.prepend(TwoDigits(part.count));
    return fields.join(':');
}

DayOfWeek PersianDateUtils::GetCurrentPersianDayOfWeek()
{
    return Utilities::GetCurTime().WeekDay();
}
