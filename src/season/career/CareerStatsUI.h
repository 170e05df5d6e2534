#pragma once

#include "engine/scene/SceneSingleton.h"
#include "season/career/TrophyCabinet.h"

struct CareerTotal {
    QString caption;
    int value = 0;
};

/// The user's career: the totals over all competitions, and the trophy cabinet.
class CareerStatsUI : public SceneSingleton<CareerStatsUI> {
public:
    struct View {
        std::vector<CareerTotal> totals;
        TrophyCabinet trophies;
    } view;

    CareerStatsUI();

    void Refresh();
};

BOOST_DESCRIBE_STRUCT(CareerTotal, (), (caption, value))
BOOST_DESCRIBE_STRUCT(CareerStatsUI::View, (), (totals, trophies))
BOOST_DESCRIBE_STRUCT(CareerStatsUI, (), ())
