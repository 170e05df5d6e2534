#pragma once

#include "core/model/Career.h"

/// One competition's trophy, and how often it has been won.
struct CareerStatsEntryUI {
    QString trophy;
    QString name;
    int titles = 0;

    static CareerStatsEntryUI Setup(CompetitionType type, const QString& competitionId, int titleCount);
};

/// A line for every competition there is to win, played or not. `ProfileTrophiesManager` shows it.
struct TrophyCabinet {
    std::vector<CareerStatsEntryUI> leagues;
    std::vector<CareerStatsEntryUI> cups;
    std::vector<CareerStatsEntryUI> tournaments;

    static TrophyCabinet Of(const UserCareerStats& stats);
};

BOOST_DESCRIBE_STRUCT(CareerStatsEntryUI, (), (trophy, name, titles))
BOOST_DESCRIBE_STRUCT(TrophyCabinet, (), (leagues, cups, tournaments))
