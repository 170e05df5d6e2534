#pragma once

#include "match/realtime/pitch/FieldUtility.h"

/// The knobs of the live match. Distances are in pitch units and durations in seconds at normal speed.
///
/// The shooting and tackling values are set so that two equal sides play like football: about 2.6 goals a match
/// from some 16 shots, half of them on target and two thirds of those saved, with a quarter of the matches drawn.
/// `./bench "live football"` measures it.
struct MatchTuning {
    float baseDribbleDistanceMin = 30;
    float baseDribbleDistanceMax = 45;
    float baseBallKickDuration = 0.2f;

    float basePassDuration = 0.3f;
    float maxPassDistance = 300;
    float ballControlDelay = 0.5f;
    float passProbabilityMultiplier = 1;

    /// A side tries its luck from 40 metres, where a keeper saves most shots: a zone that opened nearer the goal
    /// would leave few shots, and most of them goals.
    float shootingZoneStartRatio = 0.2f;
    float baseMinShootChance = 0.4f;
    float baseMaxShootChance = 0.7f;
    float volleyShootBonus = 0.2f;
    float baseGoalkeeperReactionDelay = 0.15f;
    float cornerProbability = 0.3f;

    /// From further off, challenges come so often that a side seldom reaches the zone.
    float baseTackleInitiationRange = 60;
    float baseTackleApproachDuration = 0.3f;
    float baseTackleDuelDuration = 2;
    float baseTackleDefenderWinChance = 0.5f;
    float tackleCooldownDuration = 2;
    float evadeTackleCooldownDuration = 1;
    float baseEvadeChance = 0.3f;
    float duelWiggleRadius = 3;
    float duelWiggleSpeed = 5;
    float quickDribbleDistance = 25;
    float quickDribbleDuration = 0.2f;

    float goalKickOffsetX = 30;
    float goalKickOffsetY = 0;
    float kickOffWaitTime = 1;
    float throwInPauseDuration = 1;
    float throwInApproachDuration = 0.3f;
    float throwInHoldDuration = 0.5f;
    float throwInPassDuration = 0.2f;

    EaseCurve ballEaseCurve = EaseInOut;
    EaseCurve playerEaseCurve = EaseInOut;
    EaseCurve passEaseCurve = Linear;
    EaseCurve shotEaseCurve = Linear;

    float configuredHalfDurationMinutes = 2;
    float configuredExtraHalfDurationMinutes = 1;
    float halfTimeBreakSeconds = 10;
};
