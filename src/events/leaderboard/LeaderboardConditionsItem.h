#pragma once

#include "core/model/CompetitionEnums.h"

#include <QString>

#include <boost/describe/class.hpp>

/// The points that one kind of result earns, as up to four lines of markup. A value that is missing has no line.
struct LeaderboardConditionsItem {
    QString first;
    QString second;
    QString third;
    QString fourtoten;

    /// For a win, a draw and a loss.
    static LeaderboardConditionsItem ForResults(const std::vector<int>& points);
    /// For the final places. A cup lists only its finalists.
    static LeaderboardConditionsItem ForPlaces(const std::vector<int>& points, LeagueMode leagueMode);
};

BOOST_DESCRIBE_STRUCT(LeaderboardConditionsItem, (), (first, second, third, fourtoten))
