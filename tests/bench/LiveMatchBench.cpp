#include "bench/Budget.h"
#include "engine/base/Random.h"
#include "match/realtime/MatchSimulatorVisual.h"
#include "match/screens/MatchSimulateIntro.h"
#include "support/Frames.h"
#include "support/GameDriver.h"
#include "support/LiveMatch.h"
#include "support/MatchScene.h"

namespace {

double Percentile99(const std::vector<double>& sortedTimes)
{
    return sortedTimes[sortedTimes.size() * 99 / 100];
}

void StartMatch()
{
    Random::Seed(1);
    LiveMatch::Start(LiveMatch::Between(LiveMatch::UserTeam(), LiveMatch::ComputerTeam(60)));
}

void Simulation()
{
    constexpr int FramesOfAHalf = 120 * 60;
    const MatchScene scene;
    StartMatch();
    MatchSimulateIntro::Ins().OnSkipClicked();
    const auto times = TimeRuns(FramesOfAHalf, [] { FrameLoop::Step(Frames::Length); });
    Budget::Report("A live frame's simulation, 99th percentile", Percentile99(times), 0.2, "ms");
}

void Drawing()
{
    constexpr int FramesOfAMinute = 60 * 60;
    GameDriver game;
    game.LaunchWithClub();
    StartMatch();
    LiveMatch::SkipIntro(game);
    const auto times = TimeRuns(FramesOfAMinute, [&] { game.DrawFrame(); });
    Budget::Report("A live frame drawn at 1280 x 720, 99th percentile", Percentile99(times), 16, "ms");
}

const Budget simulation("live match simulation", Simulation);
const Budget drawing("live match drawing", Drawing);

} // namespace
