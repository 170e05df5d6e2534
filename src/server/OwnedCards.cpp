/*
 * Finds and removes cards of the stored squad by uid, leaving the choice of a replacement to the
 * squad rules.
 */
#include "server/OwnedCards.h"

#include "club/squad/SquadRules.h"
#include "engine/base/Lists.h"
#include "server/Refusal.h"

PlayerStruct& OwnedCards::Get(Account& account, std::int64_t uid)
{
    return Required(FindBy(account.squad->players, &PlayerStruct::uid, uid), SquadRules::NotOwnedMessage);
}

void OwnedCards::Remove(Account& account, std::int64_t uid)
{
    // The rules rearrange a converted squad, so their refusal comes before any stored card is
    // erased or moved.
    Squad squad = Squad::FromServer(*account.squad);
    Require(SquadRules::Remove(squad, uid), SquadRules::DuplicateMessage);
    std::erase_if(account.squad->players, [uid](const PlayerStruct& card) { return card.uid == uid; });
    for (const PlayerPtr& player : squad.players)
        Get(account, player->uid).formationPosition = player->formationPosition;
}
