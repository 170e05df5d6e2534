#pragma once

#include "core/players/PlayersHolder.h"

/// A database record whose id is also its name.
inline Player TestCard(const QString& id, const QString& position, int maxOverall, const QString& rarity = "Standard")
{
    return {.id = id,
            .name_en = id,
            .overall = maxOverall,
            .max_overall = maxOverall,
            .positions = {position},
            .cardType = rarity};
}

/// Makes these the whole database, with a fallback record that is too weak for any draw by strength.
inline void UseCards(std::vector<Player> cards)
{
    cards.push_back(TestCard(PlayersHolder::FallbackId, "DM", 10, "Special"));
    PlayersHolder::Initialize(std::move(cards));
}
