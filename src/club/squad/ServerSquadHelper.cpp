/*
 * Rehearses the removal of a card on a copy of the squad and gives the remaining cards in the form
 * the server takes.
 */
#include "club/squad/ServerSquadHelper.h"

#include "club/squad/SquadRules.h"
#include "engine/base/Lists.h"

std::optional<std::vector<PlayerStruct>> ServerSquadHelper::Remove(const Squad& squad, std::int64_t uid)
{
    // Each card is cloned, not just the list: the squad holds shared pointers, so a copied list
    // would let the removal alter the account's own cards.
    Squad copy{.players = Map(squad.players, [](const PlayerPtr& card) { return std::make_shared<Player>(*card); })};
    if (!SquadRules::Remove(copy, uid))
        return std::nullopt;
    return Map(copy.players, &Player::ToServer);
}
