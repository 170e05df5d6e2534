/*
 * Turns a player record into a card of the squad, and leaves the count of free places to a
 * separate call.
 */
#include "server/NewCards.h"

#include "core/util/Utilities.h"
#include "engine/base/Lists.h"
#include "server/Refusal.h"

void NewCards::RequireRoom(const Account& account, int count)
{
    Require(account.squad->maxPlayer - Count(account.squad->players) >= count, "ترکیب شما جای خالی کافی ندارد.");
}

PlayerStruct NewCards::Add(Account& account, const Player& record)
{
    PlayerStruct card = record.ToServer();
    card.uid = Utilities::CreatePlayerId();
    card.stamina = Player::MaxStamina;
    card.formationPosition = 0;
    // Ends one past the highest position in use, so gaps stay unfilled: 0, 1 and 5 give 6, and an
    // empty squad gives 0.
    for (const PlayerStruct& owned : account.squad->players)
        card.formationPosition = std::max(card.formationPosition, owned.formationPosition + 1);
    return account.squad->players.emplace_back(card);
}
