#pragma once

#include "season/competitions/Competition.h"

/// Teams of the built content, with their players, for tests that really play their fixtures.
namespace SampleWorld {

/// Loads the catalogues and gives the game a new club's account, for tests that run without a scene.
void Load();

/// The first clubs of a league, or nations of "FIFA_WorldCup", with random formations and tactics.
TeamShells Teams(const QString& league, int count);

/// The same, with the user in the place of the first.
TeamShells TeamsWithUser(const QString& league, int count);

/// Settles the next match days headless, and draws the rounds that follow from them.
void Play(Competition& competition, int matchDays);

} // namespace SampleWorld
