/*
 * Assembles a new club's squad from one table, which maps each main position to the places it
 * fills. The draw walks that table and turns database records into owned players, while the place
 * lookup reads the same table, so the two agree on what may stand where.
 */
#include "core/players/InitialePlayer.h"

#include "core/players/PlayersHolder.h"
#include "core/util/Utilities.h"
#include "engine/base/Lists.h"
#include "engine/reflect/EnumParser.h"

namespace {

struct Group {
    PlayerPositions position;
    std::vector<int> formationPositions;
    bool mayBePremium = false;
};

using enum PlayerPositions;

// Together the lists must name each place from 0 to 16 once: 0 to 10 start, 11 to 16 are
// substitutes.
const Group Groups[] = {
    {GK, {0, 11}},    {CB, {1, 2, 12}}, {LB, {3}},  {RB, {4}, true}, {DM, {5}},       {CM, {6, 7}},
    {LM, {13}, true}, {RM, {14}},       {AM, {15}}, {LW, {8}},       {RW, {9}, true}, {ST, {10, 16}},
};

PlayerType GetRandomType()
{
    return Utilities::Random(0, 1) == 0 ? PlayerType::Standard : PlayerType::Premium;
}

std::vector<PlayerRecord> Draw(const Group& group)
{
    const int needed = Count(group.formationPositions);
    // The rarity is rolled once for the whole group, not for each card.
    const PlayerType rarity = group.mayBePremium ? GetRandomType() : PlayerType::Standard;
    auto drawn =
        PlayersHolder::GetRandomPlayers(needed, {.playerType = rarity, .pos = group.position, .forcePos = true});
    // GetRandomPlayers may return fewer than asked, which would leave places unfilled.
    if (Count(drawn) < needed)
        throw Error("The players database holds too few " + EnumName(rarity) + " cards at " + EnumName(group.position));
    return drawn;
}

} // namespace

std::vector<PlayerPtr> InitialePlayer::GetRandomFormation()
{
    std::vector<PlayerPtr> squad;
    for (const Group& group : Groups) {
        auto place = group.formationPositions.begin();
        for (const PlayerRecord& record : Draw(group)) {
            const PlayerPtr& player = squad.emplace_back(Player::CreateNew(*record));
            // Draw returned exactly as many records as the group has places, so the iterator never
            // passes the end.
            player->formationPosition = *place++;
            player->stamina = Player::MaxStamina;
        }
    }
    return squad;
}

InitialePlayer::StartingPlace InitialePlayer::PlaceOf(int formationPosition)
{
    for (const Group& group : Groups) {
        if (Contains(group.formationPositions, formationPosition))
            return {group.position, group.mayBePremium};
    }
    throw Error("A new squad has no place " + QString::number(formationPosition));
}
