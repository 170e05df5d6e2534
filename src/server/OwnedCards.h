#pragma once

#include "server/store/Account.h"

/// How a request reaches the cards of an account's squad.
namespace OwnedCards {

/// Refuses a uid that the squad lacks.
PlayerStruct& Get(Account& account, std::int64_t uid);

/// Takes a card out, and fills a starter's slot from the bench. Refuses when nobody there can fill it.
void Remove(Account& account, std::int64_t uid);

} // namespace OwnedCards
