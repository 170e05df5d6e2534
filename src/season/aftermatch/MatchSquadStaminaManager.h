#pragma once

struct Player;

/// How a match wears on the user's squad.
namespace MatchSquadStaminaManager {

/// Tires the starters and rests the bench.
void Initialize();

/// A starter's stamina after a match. Class, the doctor's recovery and the pitch, both in percent, spare him some.
int StaminaAfterMatch(const Player& starter, int recovery, int pitch);

} // namespace MatchSquadStaminaManager
