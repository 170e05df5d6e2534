/*
 * Orders the participants of a raid by one key, RankOf, which both the sorted list and the single
 * place lookup use, so a change to the ranking belongs there.
 */
#include "net/records/RaidRecords.h"

#include "engine/base/Lists.h"

namespace {

/// Ascending from the best.
auto RankOf(const FootballRaidPlayersCollectionItem& player)
{
    const int matches = player.win + player.draw + player.lose;
    // Tuples compare from left to right, so values where more is better are negated. With 3 wins,
    // 1 draw and goals 10 to 4, the key is (-10, -6, -10, 4).
    return std::tuple(-player.Score(), player.goalRecived - player.goalFor, -player.goalFor, matches);
}

} // namespace

std::vector<FootballRaidPlayersCollectionItem> FootballRaidPlayersCollection::SortedPlayers() const
{
    return SortedBy(data, RankOf);
}

int FootballRaidPlayersCollection::PlaceOf(int index) const
{
    // An index outside the list throws std::out_of_range.
    const auto rank = RankOf(data.at(index));
    int ahead = 0;
    for (int other = 0; other < Count(data); ++other) {
        const auto otherRank = RankOf(data[other]);
        // Equal ranks go by index, so no two rows share a place: two tied leaders at indices 0 and
        // 3 get places 1 and 2.
        ahead += otherRank < rank || (otherRank == rank && other < index);
    }
    return ahead + 1;
}
