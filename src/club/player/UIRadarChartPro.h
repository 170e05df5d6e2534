#pragma once

#include "core/model/PlayerStats.h"
#include "engine/reflect/Reflection.h"

/// A footballer's six aggregate ratings, which UIRadarChartPro.qml draws.
struct UIRadarChartPro {
    std::vector<QString> axisLabels;
    /// 1 reaches the frame, and more goes beyond it.
    std::vector<float> values;

    void SetStats(const PlayerStats& stats, bool isGK);
};

BOOST_DESCRIBE_STRUCT(UIRadarChartPro, (), (axisLabels, values))
