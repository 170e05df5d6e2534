#pragma once

#include "core/model/ClubEnums.h"

#include <vector>

/// Advises formations and tactics against an opponent. Every score has a random part, so the advice varies.
namespace MatchSimulatorChanceHandler {

/// Three formations, the best first.
std::vector<FormationType> SuggestCounterFormation(FormationType opponentFormation, int playerOverall,
                                                   int opponentOverall);

/// Two tactics, the best first.
std::vector<TacticType> SuggestCounterTactic(TacticType opponentTactic, int playerOverall, int opponentOverall);

/// How far the user is ahead, from -5 to 5.
int GetOverallDifferenceAdjustment(int playerOverall, int opponentOverall);

} // namespace MatchSimulatorChanceHandler
