#pragma once

#include "server/Call.h"

/// What a client address, an account or a number may do in any hour, or in another window. The events are rows of a
/// topic's own table; the topic counts those that share the key.
namespace HourlyQuota {

inline constexpr TimeSpan Window = TimeSpan::Hours(1);

/// The number of the key's events within the window, and the moment of the earliest of them.
using Events = std::tuple<int, std::int64_t>;

/// Refuses when the key has had `most` events already. In the refusal, %1 becomes how long until the earliest of them
/// leaves the window, in whole minutes and in Persian digits, as the game shows every number.
void Require(const Call& call, const Events& events, int most, const QString& refusal);

/// Refuses when the key has had `most` events or more in the window, of which the `most`-th newest happened at
/// `lastCounted`: once that one has left the window, there are fewer. %1 is how long until then, as above.
void RequireFewer(const Call& call, std::optional<std::int64_t> lastCounted, TimeSpan window, const QString& refusal);

} // namespace HourlyQuota
