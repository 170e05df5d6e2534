#pragma once

#include "core/model/Squad.h"

/// What refills cost and sales bring, in coins. The game and the server must agree to the coin.
namespace SquadPrices {

/// Two coins for each missing point, or one coin less where single precision falls short.
int Refill(int stamina);

int RefillStarters(const Squad& squad);

/// A text that names no rarity counts as Icons.
int Sale(int overall, const QString& rarity);

} // namespace SquadPrices
