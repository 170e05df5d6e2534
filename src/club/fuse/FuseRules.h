#pragma once

#include "core/model/Squad.h"

/// The chance boosts that are switched on.
struct FuseBoosts {
    bool first = false;
    bool second = false;
};

/// Which cards may be fused, at what price and with what chance. The game and the server both apply these.
namespace FuseRules {

using Cards = std::vector<PlayerPtr>;

inline constexpr int CardCount = 3;

/// Whether the card may still be fused into a better one.
bool IsFusable(const Player& card);

/// Whether the two may be fused together.
bool IsSameTier(const Player& card, const Player& other);

/// Legendary cards keep their rarity, so a boost would buy them nothing.
bool CanRise(PlayerType rarity);

/// The largest number of the cards that are copies of one record.
int GetSamePlayerCount(const Cards& cards);

int HighestMaxOverall(const Cards& cards);

/// The chance of the next rarity, from 0 to 100.
int Chance(const Cards& cards, FuseBoosts boosts);

int GetBoostPrice(PlayerType rarity, int basePrice);

/// The gems that fusing legendary cards costs; nothing for any others.
std::optional<int> LegendaryPrice(const Cards& cards);

/// All the gems that a fuse of these cards, one at least, costs.
int Price(const Cards& cards, FuseBoosts boosts);

/// Why the squad may not fuse cards of that rarity; empty when it may.
QString WhyNot(const Squad& squad, PlayerType rarity);

/// Whether the card may be given up to open a booster slot of `main`.
bool IsBoosterMaterial(const Player& main, const Player& card);

/// Why these cards may not open a booster slot of `main`; empty when they may.
QString WhyNotBooster(const Squad& squad, const Player& main, const Cards& cards);

} // namespace FuseRules
