/*
 * Picks plain records from the players database, adds copies of them to an account, and checks
 * that a squad's starting slots are filled.
 */
#include "support/ClubSteps.h"

#include "core/players/PlayersHolder.h"
#include "engine/base/Lists.h"
#include "server/NewCards.h"
#include "server/Refusal.h"

PlayerRecord ClubSteps::PlainRecord(PlayerType rarity, int maxOverall)
{
    // `max_overall` has to equal the number; it is not an upper limit.
    const auto matches = [&](const PlayerRecord& record) {
        return record->Rarity() == rarity && record->max_overall == maxOverall && record->boosters.empty();
    };
    return Required(FindIf(PlayersHolder::All(), matches), "The players database has no such record");
}

std::vector<std::int64_t> ClubSteps::Give(Account& account, const Player& record, int count)
{
    std::vector<std::int64_t> uids;
    while (Count(uids) < count)
        uids.push_back(NewCards::Add(account, record).uid);
    return uids;
}

bool ClubSteps::HasElevenStarters(const SquadCollection& squad)
{
    for (int slot = 0; slot < Player::StarterCount; ++slot) {
        // A count of 0 is an empty slot and 2 is a slot taken twice; both fail. Cards at positions
        // outside the starting slots are not looked at.
        if (std::ranges::count(squad.players, slot, &PlayerStruct::formationPosition) != 1)
            return false;
    }
    return true;
}
