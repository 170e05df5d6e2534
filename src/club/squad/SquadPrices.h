#pragma once

#include "core/model/Squad.h"

#include <array>

/// What refills cost and sales bring, in coins. The game and the server must agree to the coin.
namespace SquadPrices {

/// The experience that one level-up may buy, each at a training token a point. No other amount is sold: a large one
/// would buy many levels at the price of the first.
inline constexpr std::array LevelUpAmounts{10, 50, 200};

/// Two coins for each missing point, or one coin less where single precision falls short.
int Refill(int stamina);

int RefillStarters(const Squad& squad);

/// A text that names no rarity counts as Icons.
int Sale(int overall, const QString& rarity);

} // namespace SquadPrices
