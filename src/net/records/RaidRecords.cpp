#include "net/records/RaidRecords.h"

#include "engine/base/Lists.h"

std::vector<FootballRaidPlayersCollectionItem> FootballRaidPlayersCollection::SortedPlayers() const
{
    return SortedBy(data, [](const FootballRaidPlayersCollectionItem& player) {
        const int matches = player.win + player.draw + player.lose;
        return std::tuple(-player.Score(), player.goalRecived - player.goalFor, -player.goalFor, matches);
    });
}
