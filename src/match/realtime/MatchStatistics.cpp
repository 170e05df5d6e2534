#include "match/realtime/MatchStatistics.h"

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
