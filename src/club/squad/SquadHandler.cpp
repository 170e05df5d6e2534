/*
 * Applies match events, swaps, removals and experience to the cards of the account's squad.
 * Changes to a single card go through one lookup by uid, while the others walk the eleven or the
 * bench. A list of substitutions links the steps before and after a match: it is filled when
 * unavailable starters are replaced and emptied when they return. Saving is left to the caller.
 */
#include "club/squad/SquadHandler.h"

#include "club/squad/SquadRules.h"
#include "club/staff/StaffCatalogue.h"
#include "core/data/DataManager.h"

namespace {

/// The starters who sit the running match out, each with his substitute.
std::vector<std::pair<PlayerPtr, PlayerPtr>> substitutions;

// Needs the account data to be loaded. `Find` tests for that first; the functions that walk the
// eleven or the bench do not, so call them only with an account present.
Squad& AccountSquad()
{
    return DataManager::data->squad;
}

// Takes member functions of Player as well as lambdas, since std::function calls either with the
// card.
void Change(std::int64_t uid, const std::function<void(Player&)>& change)
{
    if (const PlayerPtr player = SquadHandler::Find(uid))
        change(*player);
}

bool IsFit(const PlayerPtr& player)
{
    return !player->IsInjury() && player->redCard == 0;
}

} // namespace

PlayerPtr SquadHandler::Find(std::int64_t uid)
{
    return DataManager::data ? SquadRules::Find(AccountSquad(), uid) : nullptr;
}

void SquadHandler::Swap(std::int64_t firstUid, std::int64_t secondUid)
{
    const PlayerPtr first = Find(firstUid);
    const PlayerPtr second = Find(secondUid);
    if (first && second)
        SquadRules::Swap(*first, *second);
}

void SquadHandler::Remove(std::int64_t uid)
{
    SquadRules::Remove(AccountSquad(), uid);
}

void SquadHandler::HandleYellowCard(std::int64_t uid)
{
    Change(uid, &Player::HandleYellowCard);
}

void SquadHandler::HandleRedCard(std::int64_t uid)
{
    Change(uid, &Player::HandleRedCard);
}

void SquadHandler::HandleInjury(std::int64_t uid, int days)
{
    Change(uid, [days](Player& player) { player.HandleInjury(days); });
}

void SquadHandler::UpdatePlayerGoal(std::int64_t uid)
{
    Change(uid, [](Player& player) { ++player.totalGoal; });
}

void SquadHandler::UpdatePlayerAssist(std::int64_t uid)
{
    Change(uid, [](Player& player) { ++player.totalAssist; });
}

void SquadHandler::HandleInvalidPlayers()
{
    substitutions.clear();
    // Listed before the first swap and walked forward once, so a substitute replaces one starter
    // only. With three unavailable starters and two fit players on the bench, the first two are
    // replaced and the third stays in the eleven.
    const std::vector<PlayerPtr> fit = Filter(AccountSquad().OnBenchPlayers(), IsFit);
    auto next = fit.begin();
    for (const PlayerPtr& starter : AccountSquad().OnBoardPlayers()) {
        const bool isUnavailable = starter->IsInjury() || starter->redCard == 1;
        if (isUnavailable && next != fit.end()) {
            SquadRules::Swap(*starter, **next);
            // Stores the pair as it was swapped, so that swapping it again restores both places;
            // the iterator then moves on to the next substitute.
            substitutions.emplace_back(starter, *next++);
        }
    }
}

void SquadHandler::ResetIngameCards(std::int64_t uid)
{
    Change(uid, &Player::ResetIngameCards);
}

// Counts the match for whoever stands in the eleven now. It has to precede `ResetSubstitutions`,
// or the benched starters would be credited instead of their substitutes.
void SquadHandler::HandleTotalMatch()
{
    for (const PlayerPtr& player : AccountSquad().OnBoardPlayers())
        ++player->totalMatch;
}

void SquadHandler::ResetOnbenchCard()
{
    for (const PlayerPtr& player : AccountSquad().OnBenchPlayers()) {
        if (player->redCard > 0)
            player->ResetOnBenchCards();
    }
}

void SquadHandler::ResetOnbenchInjuries()
{
    for (const PlayerPtr& player : AccountSquad().OnBenchPlayers()) {
        // Stops at 0. Only cards on the bench recover here, so a replaced starter must still be
        // there when this runs.
        if (player->injury > 0)
            --player->injury;
    }
}

void SquadHandler::ResetSubstitutions()
{
    // The list is emptied as it is taken, so a second call swaps nothing and cannot undo the
    // first.
    for (const auto& [starter, substitute] : std::exchange(substitutions, {}))
        SquadRules::Swap(*starter, *substitute);
}

void SquadHandler::UpdatePlayerExpAfterMatch(int exp, int totalMatch)
{
    const TrainingCoachDetails* coach = StaffCatalogue::GetCurrentTrainingCoach(DataManager::data->facility.staff);
    for (const PlayerPtr& player : AccountSquad().OnBoardPlayers()) {
        // Without a coach the boost is 0 and just `exp` is given. With 20 for `exp`, 3 matches and
        // a boost of 5 for the player's role, he gets 20 + 3 * 5 = 35.
        if (player->level < Player::MaxLevel)
            player->UpgradePlayer(exp + totalMatch * (coach ? coach->Boost(player->Role()) : 0));
    }
}
