/*
 * Builds squads and splits their cards into starters and bench by formation position, the basis
 * for both overalls.
 */
#include "core/model/Squad.h"

#include "core/players/InitialePlayer.h"
#include "engine/base/Lists.h"

Squad Squad::ForNewClub()
{
    return {.players = InitialePlayer::GetRandomFormation()};
}

Squad Squad::FromServer(const SquadCollection& squad)
{
    // The values are positional, so they must follow the order of Squad's members.
    return {squad.maxPlayer, Map(squad.players, Player::FromServer), squad.incFormTotalPurchase};
}

std::vector<PlayerPtr> Squad::OnBoardPlayers() const
{
    return SortedBy(Filter(players, &Player::IsOnBoard), &Player::formationPosition);
}

std::vector<PlayerPtr> Squad::OnBenchPlayers() const
{
    return SortedBy(Filter(players, std::not_fn(&Player::IsOnBoard)), &Player::formationPosition);
}

int Squad::FormationOverall() const
{
    return Sum(OnBoardPlayers(), &Player::BoardOverall);
}

int Squad::SquadOverall() const
{
    std::vector<PlayerPtr> bench = OnBenchPlayers();
    // Taking the smaller size matters, as `resize` would pad a short bench with null cards.
    // Fifteen are cut to the first twelve, while seven stay seven.
    bench.resize(std::min(Count(bench), CountedBenchSize));
    return FormationOverall() + Sum(bench, &Player::BoardOverall);
}
