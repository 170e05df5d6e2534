#include "match/realtime/MatchStatistics.h"

#include "core/model/CompactMatchData.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float SecondsOfRegularTime = 90 * 60;
constexpr float SecondsWithExtraTime = 120 * 60;

// An ordinary live match between sides of equal strength: about 65 passes, 84 % of them completed (./bench football).
constexpr float PassesOfAnOrdinaryMatch = 65;
constexpr float ShareOfPassesCompleted = 0.84f;

/// The minutes after a skip, which nobody played: each side holds the ball for half of them, and plays an ordinary
/// match's passes in that time. Possession is counted from then on in seconds of the clock on display, so that what
/// was played keeps its shares and the minutes after it weigh as much.
void AddUnplayed(MatchStatistics& stats, float shownSeconds, bool isExtraTime)
{
    const float wholeSeconds = isExtraTime ? SecondsWithExtraTime : SecondsOfRegularTime;
    const float playedSeconds = std::min(shownSeconds, wholeSeconds);
    const float eachSidesShare = (wholeSeconds - playedSeconds) / 2;
    const float heldInPlay = stats.home.possessionTime + stats.away.possessionTime;
    const int passes = static_cast<int>(std::lround(PassesOfAnOrdinaryMatch * eachSidesShare / SecondsOfRegularTime));
    for (SideStatistics* side : {&stats.home, &stats.away}) {
        const float heldShare = heldInPlay > 0 ? side->possessionTime / heldInPlay : 0.5f;
        side->possessionTime = heldShare * playedSeconds + eachSidesShare;
        side->passesAttempted += passes;
        side->passesCompleted += static_cast<int>(std::lround(static_cast<float>(passes) * ShareOfPassesCompleted));
    }
}

} // namespace

float MatchStatistics::PossessionPercentage(bool isHome) const
{
    const float total = home.possessionTime + away.possessionTime;
    return total <= 0 ? 50 : Of(isHome).possessionTime / total * 100;
}

float MatchStatistics::PassCompletionPercentage(bool isHome) const
{
    const SideStatistics& side = Of(isHome);
    if (side.passesAttempted == 0)
        return 0;
    return static_cast<float>(side.passesCompleted) / static_cast<float>(side.passesAttempted) * 100;
}

void MatchStatistics::AddSettled(const CompactMatchData& before, const CompactMatchData& after, float shownSeconds,
                                 bool isExtraTime)
{
    const auto add = [](SideStatistics& side, int goals, int yellows, int reds) {
        side.shots += std::max(0, goals);
        side.shotsOnTarget += std::max(0, goals);
        side.yellowCards += std::max(0, yellows);
        side.redCards += std::max(0, reds);
    };
    add(home, after.HomeGoal - before.HomeGoal, after.HomeYellowCards - before.HomeYellowCards,
        after.HomeRedCards - before.HomeRedCards);
    add(away, after.AwayGoal - before.AwayGoal, after.AwayYellowCards - before.AwayYellowCards,
        after.AwayRedCards - before.AwayRedCards);
    AddUnplayed(*this, shownSeconds, isExtraTime);
}
