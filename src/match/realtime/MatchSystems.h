/*
 * Bundles the systems of a match around one simulator, which owns the bundle and through which the
 * systems can reach one another. The bundle is not yet in `sim.systems` while its members are
 * being built, so their constructors must not look each other up there.
 */
#pragma once

#include "match/realtime/MatchClock.h"
#include "match/realtime/MatchSimulatorEventsHandler.h"
#include "match/realtime/MatchSimulatorVisual.h"
#include "match/realtime/play/FoulSystem.h"
#include "match/realtime/play/OpenPlay.h"
#include "match/realtime/play/PassSystem.h"
#include "match/realtime/play/ShootingSystem.h"
#include "match/realtime/play/TackleSystem.h"
#include "match/realtime/restarts/MatchFlow.h"
#include "match/realtime/restarts/PenaltySystem.h"
#include "match/realtime/restarts/SetPieceSystem.h"

/// The systems of one match, made anew for each.
struct MatchSystems {
    // Must stay the first member: the initialisers below run in order of declaration and bind to
    // this reference.
    MatchSimulatorVisual& sim;

    MatchClock clock{sim};
    MatchSimulatorEventsHandler matchSimulatorEvents{sim};
    OpenPlay openPlay{sim};
    PassSystem passSystem{sim};
    TackleSystem tackleSystem{sim};
    FoulSystem foulSystem{sim};
    ShootingSystem shootingSystem{sim};
    MatchFlow matchFlow{sim};
    SetPieceSystem setPieceSystem{sim};
    PenaltySystem penaltySystem{sim};
};
