#pragma once

#include "core/model/Player.h"

/// Turns a footballer's effective stats into the numbers that drive the pitch.
namespace PlayerStatModifiers {

float GetStat(const PlayerStats& details, PlayerOverallType key, int defaultValue = 50);

/// In pitch units a second.
float GetPlayerSpeed(const PlayerStats& stats);
/// By the player's present stamina, not his stat.
float GetStaminaMultiplier(const Player& player);
float GetDribbleDistanceMultiplier(const PlayerStats& stats);
float GetDodgeChance(const PlayerStats& stats);
/// The seconds that he needs to bring a ball under control.
float GetPlayerBallControll(const PlayerStats& stats);

float GetPassSuccessBonus(const PlayerStats& stats);
float GetPassAccuracy(const PlayerStats& stats);
float GetCrossSuccessChance(const PlayerStats& stats);

float GetShootDecisionBonus(const PlayerStats& stats);
float GetShootAccuracy(const PlayerStats& stats);
float GetShotPower(const PlayerStats& stats);

float GetGoalkeeperReactionMultiplier(const PlayerStats& stats);
float GetSaveChance(const PlayerStats& gkStats, float shotPowerStat, float shotDistance);
bool CheckSaveSuccess(const PlayerStats& gkStats, float shotPowerStat, float shotDistance);

float GetTackleApproachSpeedMultiplier(const PlayerStats& stats);
float GetTackleWinChanceBonus(const PlayerStats& stats, int overall, bool isDefender);
float GetFoulChance(const PlayerStats& defenderStats);
float GetYellowCardChance(const PlayerStats& defenderStats);

} // namespace PlayerStatModifiers
