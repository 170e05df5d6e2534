#pragma once

#include "core/model/Player.h"

/// The cards that the user owns. A copy of a squad shares its cards.
struct Squad {
    /// A squad of this many cards or fewer is low.
    static constexpr int lowPlayer = 16;

    int maxPlayer = StartingSquadCapacity;
    std::vector<PlayerPtr> players;
    /// How many times more capacity has been bought.
    int incFormTotalPurchase = 0;

    /// The random squad of a new club.
    static Squad ForNewClub();
    static Squad FromServer(const SquadCollection& squad);

    /// The starters, in slot order.
    std::vector<PlayerPtr> OnBoardPlayers() const;

    /// The others, in bench order.
    std::vector<PlayerPtr> OnBenchPlayers() const;

    bool IsMaxPlayer() const { return std::ssize(players) >= maxPlayer; }
    bool IsLowPlayer() const { return std::ssize(players) <= lowPlayer; }

    /// The sum of the starters' overalls.
    int FormationOverall() const;

    /// The bench players that a squad's overall counts, at most.
    static constexpr int CountedBenchSize = 12;

    /// The same, with the first twelve of the bench.
    int SquadOverall() const;
};
BOOST_DESCRIBE_STRUCT(Squad, (), (maxPlayer, players, incFormTotalPurchase))
