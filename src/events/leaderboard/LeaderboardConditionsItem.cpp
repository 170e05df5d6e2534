/*
 * Turns lists of points into labelled lines by position, leaving a line empty where the list is
 * too short.
 */
#include "events/leaderboard/LeaderboardConditionsItem.h"

#include "engine/base/Lists.h"

namespace {

QString Line(const QString& label, const std::vector<int>& points, int index)
{
    if (!HasIndex(points, index))
        return "";
    return label + QString::number(points[index]) + "<color=grey>  امتیاز";
}

} // namespace

LeaderboardConditionsItem LeaderboardConditionsItem::ForResults(const std::vector<int>& points)
{
    // The order of the points is win, draw, loss; the fourth line is unused.
    return {Line("برد:   ", points, 0), Line("مساوی:   ", points, 1), Line("باخت:   ", points, 2), ""};
}

LeaderboardConditionsItem LeaderboardConditionsItem::ForPlaces(const std::vector<int>& points, LeagueMode leagueMode)
{
    LeaderboardConditionsItem item{Line("قهرمانی:   ", points, 0), Line("دومی:   ", points, 1), "", ""};
    // For a knockout the last two lines stay empty even if the list has values for them. Points of
    // 10, 6, 4 and 2 give four lines for a league but only those of 10 and 6 for a cup.
    if (leagueMode != LeagueMode::offlineKnockout) {
        item.third = Line("سومی:   ", points, 2);
        item.fourtoten = Line("چهارم تا دهم:   ", points, 3);
    }
    return item;
}
