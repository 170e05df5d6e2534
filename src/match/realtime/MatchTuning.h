#pragma once

#include "match/realtime/pitch/FieldUtility.h"

/// The knobs of the live match. Distances are in pitch units and durations in seconds at normal speed.
struct MatchTuning {
    float baseDribbleDistanceMin = 30;
    float baseDribbleDistanceMax = 45;
    float baseBallKickDuration = 0.2f;

    float basePassDuration = 0.3f;
    float maxPassDistance = 300;
    float ballControlDelay = 0.5f;
    float passProbabilityMultiplier = 1;

    float shootingZoneStartRatio = 0.4f;
    float baseMinShootChance = 0.2f;
    float baseMaxShootChance = 0.8f;
    float volleyShootBonus = 0.2f;
    float baseGoalkeeperReactionDelay = 0.15f;
    float cornerProbability = 0.3f;

    float baseTackleInitiationRange = 70;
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
