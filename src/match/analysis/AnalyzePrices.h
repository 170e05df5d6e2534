#pragma once

#include "core/model/ClubEnums.h"

/// What an analysis costs, for the game and the server alike.
namespace AnalyzePrices {

/// In analysis tokens.
int AnalyzeInitialCost(AnalyzeType level);

double DurationSeconds();

/// The gems that finish an analysis at once: at least one, and never more than at its start.
int FinishCost(double secondsLeft);

} // namespace AnalyzePrices
