#include "match/realtime/MatchStatistics.h"

#include "core/model/CompactMatchData.h"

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

void MatchStatistics::AddSettled(const CompactMatchData& before, const CompactMatchData& after)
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
}
