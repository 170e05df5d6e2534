#pragma once

#include "core/model/Player.h"
#include "economy/packs/Pack.h"

/// Draws a rarity by its rate, and then one of its candidates. Rarities that have no candidate share their chance out
/// among the others, and when no candidate's rarity has a rate, all are equally likely. The list must not be empty.
PlayerRecord DrawFromPack(const std::vector<PackPlayer>& candidates, const DropRate& dropRates);
