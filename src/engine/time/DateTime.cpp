/*
 * Converts ticks to and from dates, the device's clock and ISO 8601 text. Clock readings and
 * parsed text are built on FromDate, which counts days from the first day of year 1; ToDate counts
 * back the same way. Parsing removes a zone's offset, so ToIso can end in Z.
 */
#include "engine/time/DateTime.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

constexpr std::int64_t TicksPerMillisecond = TimeSpan::TicksPerSecond / 1000;
constexpr int FractionDigits = 7;

QDate FirstDay()
{
    return {1, 1, 1};
}

TimeSpan ZoneOffset(const QString& zone)
{
    if (zone.size() <= 1)
        return {};
    const int minutes = zone.mid(1, 2).toInt() * 60 + zone.right(2).toInt();
    return TimeSpan::Minutes(zone.front() == '-' ? -minutes : minutes);
}

} // namespace

DateTime DateTime::DeviceNow()
{
    return FromDate({1970, 1, 1}) + TimeSpan{QDateTime::currentMSecsSinceEpoch() * TicksPerMillisecond};
}

DateTime DateTime::DeviceLocalNow()
{
    return DeviceNow() + TimeSpan::Seconds(QDateTime::currentDateTime().offsetFromUtc());
}

DateTime DateTime::FromDate(QDate date)
{
    return {FirstDay().daysTo(date) * TimeSpan::Days(1).ticks};
}

std::optional<DateTime> DateTime::FromIso(const QString& text)
{
    static const QRegularExpression form(R"(\A(\d{4}-\d\d-\d\d)T(\d\d:\d\d:\d\d)(?:\.(\d{1,7}))?(Z|[+-]\d\d:\d\d)?\z)");
    const auto match = form.match(text);
    const QDate date = QDate::fromString(match.captured(1), Qt::ISODate);
    const QTime time = QTime::fromString(match.captured(2), Qt::ISODate);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;

    // Padding on the right gives the digits their place value: "5" becomes 5000000 ticks, half a
    // second, and a missing fraction becomes 0.
    const TimeSpan fraction{match.captured(3).leftJustified(FractionDigits, '0').toLongLong()};
    const TimeSpan timeOfDay{time.msecsSinceStartOfDay() * TicksPerMillisecond};
    // 12:00 at +03:30 is 210 minutes ahead of UTC, so it becomes 08:30.
    return FromDate(date) + timeOfDay + fraction - ZoneOffset(match.captured(4));
}

QString DateTime::ToIso() const
{
    const auto time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(TimeOfDay().ticks / TicksPerMillisecond));
    QString text = ToDate().toString(Qt::ISODate) + 'T' + time.toString(Qt::ISODate);
    if (const std::int64_t fraction = ticks % TimeSpan::TicksPerSecond; fraction > 0) {
        // Leading zeros are restored before trailing ones go: 500 ticks give ".00005".
        text += '.' + QString::number(fraction).rightJustified(FractionDigits, '0');
        while (text.endsWith('0'))
            text.chop(1);
    }
    return text + 'Z';
}

QDate DateTime::ToDate() const
{
    return FirstDay().addDays(ticks / TimeSpan::Days(1).ticks);
}

DayOfWeek DateTime::WeekDay() const
{
    // Qt numbers Monday 1 to Sunday 7; the remainder makes Sunday 0.
    return static_cast<DayOfWeek>(ToDate().dayOfWeek() % 7);
}
