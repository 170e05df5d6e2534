/*
 * Plays rounds of one kick each until a side can no longer be caught, and settles a level end by a
 * toss.
 */
#include "match/headless/HeadlessShootout.h"

namespace {

constexpr float KickRate = 0.72f;
constexpr int RegularRounds = 5;
constexpr int LastRound = MostShootoutGoals - 1;
constexpr int CoinTossPercent = 50;

} // namespace

Tally PlayHeadlessShootout(IRandomProvider& random)
{
    Tally scored;
    for (int round = 1; round <= LastRound; ++round) {
        scored.home += random.NextFloat() < KickRate;
        scored.away += random.NextFloat() < KickRate;
        // A lead of 3 after round 3 ends it; from round 5 on, any lead does.
        const int roundsLeft = std::max(0, RegularRounds - round);
        if (std::abs(scored.home - scored.away) > roundsLeft)
            return scored;
    }
    ++(random.NextBool(CoinTossPercent) ? scored.home : scored.away);
    return scored;
}
