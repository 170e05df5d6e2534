#pragma once

#include "core/model/Player.h"
#include "server/store/Account.h"

/// Ways to prepare a squad for fusing and for boosters.
namespace ClubSteps {

/// The first record of that rarity and `max_overall` that comes without a booster.
PlayerRecord PlainRecord(PlayerType rarity, int maxOverall);

/// Adds copies of the record to the bench, and returns their uids.
std::vector<std::int64_t> Give(Account& account, const Player& record, int count);

/// Whether each of the eleven slots holds exactly one card.
bool HasElevenStarters(const SquadCollection& squad);

} // namespace ClubSteps
