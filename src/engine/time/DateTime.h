#pragma once

#include <QDate>
#include <QString>

#include <compare>
#include <cstdint>
#include <optional>

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;

    std::int64_t ticks = 0;

    static constexpr TimeSpan Seconds(double seconds) { return {static_cast<std::int64_t>(seconds * TicksPerSecond)}; }
    static constexpr TimeSpan Minutes(double minutes) { return Seconds(minutes * 60); }
    static constexpr TimeSpan Hours(double hours) { return Minutes(hours * 60); }
    static constexpr TimeSpan Days(double days) { return Hours(days * 24); }

    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }

    auto operator<=>(const TimeSpan&) const = default;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A moment in ticks since the start of year 1. It travels as ISO 8601 text in UTC.
struct DateTime {
    std::int64_t ticks = 0;

    /// The device's own clock, in UTC. The game's rules read the server's instead.
    static DateTime DeviceNow();

    /// The device's own clock, as its time zone shows it.
    static DateTime DeviceLocalNow();

    static DateTime FromDate(QDate date);

    /// Reads "yyyy-MM-ddTHH:mm:ss", with an optional fraction and an optional "Z" or offset.
    static std::optional<DateTime> FromIso(const QString& text);

    QString ToIso() const;
    QDate ToDate() const;
    DateTime Date() const { return {ticks - TimeOfDay().ticks}; }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::Days(1).ticks}; }
    DayOfWeek WeekDay() const;

    DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
    DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    auto operator<=>(const DateTime&) const = default;
};
