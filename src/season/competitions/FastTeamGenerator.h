#pragma once

#include "season/competitions/CompetitionTeamShell.h"

namespace FastTeamGenerator {

/// Draws a computer team's eleven from the players database, in slot order: near the team's strength, its own players
/// where it has them (at the World Cup, its nationals), and no name twice.
std::vector<CachedPlayer> GenerateTeam(const QString& teamId, int overall, FormationType formation,
                                       bool isFifaWorldCup);

} // namespace FastTeamGenerator
