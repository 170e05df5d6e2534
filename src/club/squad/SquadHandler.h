#pragma once

#include "core/model/Player.h"

/// Changes the account's squad in place. It sends and announces nothing, and ignores a uid that no card has.
namespace SquadHandler {

/// The owned card with that uid, or null.
PlayerPtr Find(std::int64_t uid);

void Swap(std::int64_t firstUid, std::int64_t secondUid);

/// A starter whom nobody on the bench can replace stays; `ServerSquadHelper::Remove` tells beforehand.
void Remove(std::int64_t uid);

// What happens in a match.
void HandleYellowCard(std::int64_t uid);
void HandleRedCard(std::int64_t uid);
void HandleInjury(std::int64_t uid, int days);
void UpdatePlayerGoal(std::int64_t uid);
void UpdatePlayerAssist(std::int64_t uid);

/// Before a match: benches each injured or suspended starter for the first fit bench player, while there is one.
void HandleInvalidPlayers();

// After a match, in this order, so that those who sat it out serve their time before they return to the eleven.
void ResetIngameCards(std::int64_t uid);
void HandleTotalMatch();
void ResetOnbenchCard();
void ResetOnbenchInjuries();
void ResetSubstitutions();

/// Gives each starter below the top level `exp`, and the training coach's boost for each of the matches.
void UpdatePlayerExpAfterMatch(int exp, int totalMatch);

} // namespace SquadHandler
