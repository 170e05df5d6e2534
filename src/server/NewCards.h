#pragma once

#include "core/model/Player.h"
#include "server/store/Account.h"

/// How a card joins an account's squad.
namespace NewCards {

/// Refuses unless the squad has that many free places.
void RequireRoom(const Account& account, int count = 1);
/// Puts a copy of the database's record at the end of the bench, rested and under a new uid. Room is not checked.
PlayerStruct Add(Account& account, const Player& record);

} // namespace NewCards
