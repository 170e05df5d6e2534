/*
 * Keeps one footballer from standing twice in the eleven when cards are swapped or taken out.
 * Places live in the cards' formationPosition, so a swap leaves the order of squad.players alone.
 * Remove looks a card up by uid, hands a starter's place to a bench card, and erases the card
 * last.
 */
#include "club/squad/SquadRules.h"

#include "engine/base/Lists.h"

namespace {

// The leaving starter is still on the board at this point, so his base id counts as fielded and a
// second card of the same footballer is passed over too. With several candidates, bench order
// decides.
PlayerPtr FindReplacement(const Squad& squad)
{
    const auto baseId = [](const PlayerPtr& player) { return SquadRules::GetBaseId(player->id); };
    const std::vector<QString> fielded = Map(squad.OnBoardPlayers(), baseId);
    for (const PlayerPtr& player : squad.OnBenchPlayers()) {
        if (!Contains(fielded, baseId(player)))
            return player;
    }
    return nullptr;
}

} // namespace

PlayerPtr SquadRules::Find(const Squad& squad, std::int64_t uid)
{
    const PlayerPtr* found = FindBy(squad.players, &Player::uid, uid);
    return found ? *found : nullptr;
}

void SquadRules::Swap(Player& first, Player& second)
{
    std::swap(first.formationPosition, second.formationPosition);
}

QString SquadRules::GetBaseId(const QString& id)
{
    // Ids "a_b_2" and "a_b_3" both give "a_b". An id without "_" (index -1) or with its last "_"
    // in front (index 0) stays whole, so the result is empty only for an empty id.
    const qsizetype cut = id.lastIndexOf('_');
    return cut > 0 ? id.left(cut) : id;
}

bool SquadRules::WouldFieldTwice(const Squad& squad, const Player& first, const Player& second)
{
    // Two cards on the same side do not change who is in the eleven, and a card that replaces its
    // namesake leaves one of them there.
    if (first.IsOnBoard() == second.IsOnBoard() || first.name_en == second.name_en)
        return false;
    const Player& incoming = first.IsOnBoard() ? second : first;
    return Contains(Map(squad.OnBoardPlayers(), &Player::name_en), incoming.name_en);
}

bool SquadRules::Remove(Squad& squad, std::int64_t uid)
{
    const PlayerPtr leaving = Find(squad, uid);
    if (!leaving)
        return false;
    if (leaving->IsOnBoard()) {
        const PlayerPtr replacement = FindReplacement(squad);
        // Must return before anything is written, because the caller counts on an unchanged squad
        // when the answer is false.
        if (!replacement)
            return false;
        Swap(*leaving, *replacement);
    }
    std::erase(squad.players, leaving);
    return true;
}
