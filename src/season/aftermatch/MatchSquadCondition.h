#pragma once

struct Player;

/// How a match wears on the user's squad.
namespace MatchSquadCondition {

/// Shortens the injuries of the bench by a match, on top of the one that the final whistle has counted.
void HealBench();

/// Tires the starters and rests the bench.
void MoveStamina();

/// A starter's stamina after a match. Class, the doctor's recovery and the pitch, both in percent, spare him some.
int StaminaAfterMatch(const Player& starter, int recovery, int pitch);

} // namespace MatchSquadCondition
