#pragma once

#include "core/model/Player.h"
#include "season/competitions/Competition.h"

class GameDriver;

/// The steps of a live match.
namespace LiveMatch {

/// Waits for the intro, skips it and waits until the kick-off has been taken.
void SkipIntro(GameDriver& game);

/// From the intro to the closed result, by the skip button.
void Skip(GameDriver& game);

/// From the intro to the closed result, with every minute played at the highest speed.
void Play(GameDriver& game);

/// Waits for the result and its button, and closes it.
void CloseResult(GameDriver& game);

// For a match outside any season.

/// An eleven of about that strength. `Random::Seed` fixes who they are, as it does for `ComputerTeam`.
std::vector<PlayerPtr> Players(FormationType formation, int overall);

std::shared_ptr<CompetitionTeamShell> UserTeam();
std::shared_ptr<CompetitionTeamShell> ComputerTeam(int overall, int clubIndex = 1);

/// A league or a cup of just these two, whose first fixture is between them.
std::shared_ptr<Competition> Between(std::shared_ptr<CompetitionTeamShell> home,
                                     std::shared_ptr<CompetitionTeamShell> away, bool isKnockout = false);

/// Starts the competition's first fixture.
void Start(const std::shared_ptr<Competition>& competition);

} // namespace LiveMatch
