#pragma once

#include "match/realtime/pitch/MatchVisualPlayer.h"

struct CompetitionTeamShell;

namespace MatchVisualTeams {

/// A team's eleven, standing in formation in the half from which they attack in the given direction.
std::vector<MatchVisualPlayer> Initialize(const CompetitionTeamShell& team, float attackingDirection);

} // namespace MatchVisualTeams
