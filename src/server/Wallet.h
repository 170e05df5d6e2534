#pragma once

#include "core/model/ResourceType.h"
#include "server/store/Account.h"

/// The only ways in which the server changes a balance. None goes below zero or overflows.
namespace Wallet {

/// The most that a balance holds: low enough that the game can add or subtract two balances in 32 bits.
inline constexpr std::int64_t MaxBalance = 999'999'999;

/// Refuses when the balance is short.
void Charge(Account& account, ResourceType type, std::int64_t amount);

void Credit(Account& account, ResourceType type, std::int64_t amount);

/// The usual reply of a request that spends or earns: all nine balances.
QString Reply(const Account& account);

} // namespace Wallet
