#pragma once

#include "match/realtime/pitch/FieldUtility.h"

/// The knobs of the live match. Distances are in pitch units and durations in seconds of play.
///
/// The shooting, dribbling and tackling values are set so that two equal sides shoot from where footballers do and
/// score as often: three shots in four come from inside the penalty area and few from beyond 25 metres, a match has
/// about 3 goals, and a fifth to a quarter of the matches are drawn. A shot from inside the area goes in almost half
/// the time, so those goals come from some 7 shots. `./bench football` measures it.
struct MatchTuning {
    /// Short carries give the carrier more moments to decide, so that he shoots as he reaches the area rather than
    /// from beside the goal.
    float baseDribbleDistanceMin = 20;
    float baseDribbleDistanceMax = 30;
    float baseBallKickDuration = 0.2f;

    float basePassDuration = 0.3f;
    float maxPassDistance = 300;
    float ballControlDelay = 0.5f;
    float passProbabilityMultiplier = 1;

    /// The zone opens half a metre short of the penalty area, and a carrier who reaches it is likely to shoot at once.
    /// Opening it earlier leaves a quarter of the goals to shots from outside the area.
    float shootingZoneStartRatio = 0.67f;
    float baseMinShootChance = 0.4f;
    float baseMaxShootChance = 0.9f;
    float volleyShootBonus = 0.2f;
    float baseGoalkeeperReactionDelay = 0.15f;
    float cornerProbability = 0.3f;

    /// Every challenge may end in a foul, and a free kick from 25 to 40 metres is mostly shot at goal: with more
    /// challenges, or fewer evaded, a side seldom reaches the area and shoots from afar instead.
    float baseTackleInitiationRange = 50;
    float baseTackleApproachDuration = 0.3f;
    float baseTackleDuelDuration = 2;
    float baseTackleDefenderWinChance = 0.5f;
    float tackleCooldownDuration = 2;
    float evadeTackleCooldownDuration = 1;
    float baseEvadeChance = 0.53f;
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
