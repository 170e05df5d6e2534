#pragma once

#include "season/competitions/Competition.h"
#include "server/store/Account.h"

/// A new season as the server takes it: only once the user has no fixture of the stored one left to play, and only
/// with the competitions that the game's own season start makes for the account, by its squad's power and the career
/// that the server keeps.
namespace SeasonStart {

bool HasFixtureLeft(const Competition& competition, const QString& userId);

/// Refuses `season`, which takes the place of `stored`, unless it is such a season; otherwise spends the unlocks that
/// it plays. Each competition of it must already have the form that its configuration gives, and its first kick-off
/// must be the one that the game's rule gives on one of `daysOfMaking`, the days on which the game may have made it.
void Accept(Account& account, const Competitions& stored, const Competitions& season, bool withWorldCup,
            const std::vector<DateTime>& daysOfMaking);

} // namespace SeasonStart
