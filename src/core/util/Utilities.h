#pragma once

#include "engine/tasks/Task.h"
#include "engine/time/DateTime.h"

#include <QColor>

/// The small helpers that the whole game shares.
namespace Utilities {

/// Iran keeps no daylight-saving time.
inline constexpr TimeSpan IranOffset = TimeSpan::Hours(3.5);

/// The account's credential, and the id of the user's team in every competition.
QString DeviceId();

/// The server's time, in UTC.
DateTime GetCurTime();
DateTime GetCurTimeIran();

/// Reads a stored moment, whose top two bits may say what kind of time it is.
DateTime StoredMoment(std::int64_t stored);

/// The time left until the moment; negative once it has passed.
TimeSpan TimeSpendReverse(std::int64_t from);
TimeSpan TimeSpendReverse(DateTime from);

/// The time since the moment.
TimeSpan TimeSpend(std::int64_t from);

/// A duration in Persian words: its largest unit, and up to two more until one is zero.
QString ConvertTimeToDay_Semi(double seconds);

/// The same units as two-digit fields, the smallest first.
QString ConvertTimeToDay_SemiNoneString(double seconds);

int Random(int min, int maxInclusive);

/// True with a chance of `value` percent.
bool RandomBool(int value);
float RandomFloat(float min, float max);
std::int64_t CreatePlayerId();

/// The key of the downloaded picture, or an empty text on any failure. The time-out is in seconds.
Task<QString> DownloadImageAsync(QString url, int timeout);

/// Puts the text on the clipboard.
void Copy(const QString& txt);

/// Opens an http, https or mailto link, and ignores any other. When nothing can open it, the address is copied.
void OpenUrl(const QString& link);

void RestartGame();

/// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour's name; white for anything else.
QColor HexColor(const QString& hex);

bool IsValidIranianPhoneNumber(const QString& phoneNumber);
bool IsValidEmail(const QString& email);

} // namespace Utilities

namespace PersianDateUtils {

/// The weekday of the server's UTC time, not of Iran time.
DayOfWeek GetCurrentPersianDayOfWeek();

} // namespace PersianDateUtils
