#pragma once

#include "engine/base/Random.h"
#include "match/realtime/MatchSystems.h"
#include "match/screens/MatchControlsUI.h"
#include "match/screens/MatchSimulateIntro.h"
#include "support/Frames.h"
#include "support/LiveMatch.h"
#include "support/MatchScene.h"

#include <gmock/gmock.h>

/// A live match without a window: the user at home, attacking to the right.
class LiveMatchTest : public testing::Test {
    MatchScene _scene;

protected:
    /// Sets the match up and starts no play, so that a test can run one routine by itself.
    void Stage(bool isKnockout = false)
    {
        comp = LiveMatch::Between(LiveMatch::UserTeam(), LiveMatch::ComputerTeam(60), isKnockout);
        // Dropping the task ends it in the intro.
        std::ignore = sim.StartSimulation(comp, comp->Matches.front(), true);
        sim.currentState = SimulationState::OpenPlay;
    }

    /// Sets the match up and lets it run. Short halves hold no play but the kick-off, and so no goals.
    void Begin(bool isKnockout, float halfSeconds = 120)
    {
        sim.configuredHalfDurationMinutes = sim.configuredExtraHalfDurationMinutes = halfSeconds / 60;
        Begin(LiveMatch::Between(LiveMatch::UserTeam(), LiveMatch::ComputerTeam(60), isKnockout));
    }

    void Begin(std::shared_ptr<Competition> competition)
    {
        comp = std::move(competition);
        LiveMatch::Start(comp);
        MatchSimulateIntro::Ins().OnSkipClicked();
        Frames::Step();
    }

    MatchVisualPlayer* Home(int slot) { return sim.homeTeam.players.at(slot); }
    MatchVisualPlayer* Away(int slot) { return sim.awayTeam.players.at(slot); }
    MatchSystems& Systems() { return *sim.systems; }

    void GiveBall(MatchVisualPlayer* player, QVector2D place)
    {
        sim.WinBall(player);
        sim.ball = player->position = place;
    }

    MatchSimulatorVisual& sim = MatchSimulatorVisual::Ins();
    MatchControlsUI& controls = MatchControlsUI::Ins();
    std::shared_ptr<Competition> comp;
};
