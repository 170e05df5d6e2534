#pragma once

#include "core/model/CompetitionEnums.h"

class GameDriver;

/// The steps of a season. Each may begin on any screen that has the header.
namespace SeasonSteps {

/// Starts a season, as Iran at its World Cup, and ends on Home. A new club may join only the default league.
void JoinLeague(GameDriver& game, LeagueType league = LeagueType::Iran_Azadegan);

/// Only puts a season in the store, with no tap and no upload.
void CreateSeason(LeagueType league);

/// Presses play on the competition screen. `LiveMatch` has the steps that follow.
void StartNextMatch(GameDriver& game);

/// Closes the finish panel, if there is one, and the experience panel.
void CloseRewards(GameDriver& game);

/// Starts the next match, skips it and closes all that follows. Ends on the competition screen.
void PlayNextMatch(GameDriver& game);

/// The same, with the score given from the user's side in place of the one that would be played.
void PlayNextMatch(GameDriver& game, int goalsFor, int goalsAgainst);

/// Ends the match that has just been started with that score, and closes its result.
void EndMatchWith(GameDriver& game, int goalsFor, int goalsAgainst);

/// The same, but leaves the result showing: while its upload is tried again, the busy overlay is up.
void EndMatchLeavingResult(GameDriver& game, int goalsFor, int goalsAgainst);

/// Ends the knockout match that has just been started level at `goals` each, and then on penalties, and closes its
/// result. The score of a tie that went to penalties holds them.
void EndMatchOnPenalties(GameDriver& game, int goals, int penaltiesFor, int penaltiesAgainst);

} // namespace SeasonSteps
