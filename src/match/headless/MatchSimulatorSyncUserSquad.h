#pragma once

#include "core/model/CompactMatchData.h"
#include "season/competitions/CompetitionTeamShell.h"

/// Keeps the user's shell and the account's squad in step around a match, for both match engines.
namespace MatchSimulatorSyncUserSquad {

/// Syncs whichever of the two is the user's.
void InitializeTeam(CompetitionTeamShell& team1, CompetitionTeamShell& team2);

/// Replaces the starters who cannot play, and copies the squad and the game plan into the shell.
void SyncSquad(CompetitionTeamShell& team);

/// Ends the fixture. When it is the user's, the squad counts the match and the replaced starters return.
void FinishMatch(const CompetitionTeamShell& team1, const CompetitionTeamShell& team2, CompactMatchData& match);

} // namespace MatchSimulatorSyncUserSquad
