/*
 * Works out analysis prices from the configured game values, the finishing price falling with the
 * time left.
 */
#include "match/analysis/AnalyzePrices.h"

#include "core/config/GameValues.h"

int AnalyzePrices::AnalyzeInitialCost(AnalyzeType level)
{
    const GameValues& values = GameValues::Get();
    const std::array costs{values.basicAnalyzeCost, values.advanceAnalyzeCost, values.proAnalyzeCost};
    return costs.at(static_cast<int>(level));
}

double AnalyzePrices::DurationSeconds()
{
    return GameValues::Get().analyzeTimer * 60.0;
}

int AnalyzePrices::FinishCost(double secondsLeft)
{
    // With half the duration left and a full price of 9, 4.5 is cut to 4.
    const double share = secondsLeft < DurationSeconds() ? std::max(secondsLeft, 0.0) / DurationSeconds() : 1;
    return std::max(1, static_cast<int>(share * GameValues::Get().finishAnalyzCost));
}
