#pragma once

#include "season/competitions/Competition.h"

namespace MatchRewardsTracker {

/// Gives the starters the match's experience, and returns the claim for its coins and tokens as the upload carries
/// it. The balances change only with the server's answer.
QString Track(const Competition& competition, const CompactMatchData& matchData);

} // namespace MatchRewardsTracker
