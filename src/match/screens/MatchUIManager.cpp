/*
 * Copies the state of the running match into the view once per frame, from Initialize until
 * OnMatchEnd. Goal and card pop-ups run beside that loop as timed tasks of their own, and Refresh
 * leaves them alone.
 */
#include "match/screens/MatchUIManager.h"

#include "match/realtime/MatchSystems.h"

namespace {

constexpr double StatusSeconds = 3.1;

/// The pop-up is gone for a frame first, so that one in place of another appears anew.
Task<> ShowStatus(MatchUiStatusItem& item, MatchUiStatusItem content)
{
    // The content is taken by value because this task outlives the call that started it.
    item.shown = false;
    co_await NextFrame();
    item = content;
    co_await Delay(StatusSeconds);
    item.shown = false;
}

MatchMoment MomentOf(const MatchSimulatorVisual& sim)
{
    // The first test that holds wins: a goal in extra time reads as Goal while it is celebrated,
    // then as ExtraTime again.
    if (sim.currentState == SimulationState::PenaltyShootout)
        return MatchMoment::Shootout;
    if (sim.systems->clock.IsOnBreak())
        return MatchMoment::Break;
    if (sim.systems->shootingSystem.IsCelebrating())
        return MatchMoment::Goal;
    return sim.systems->clock.IsExtraTime() ? MatchMoment::ExtraTime : MatchMoment::Play;
}

} // namespace

MatchUIManager::MatchUIManager()
{
    Listen(MatchSimulatorVisual::OnMatchEnd, &MatchUIManager::OnEndMatch);
}

void MatchUIManager::Initialize()
{
    const MatchSimulatorVisual& sim = MatchSimulatorVisual::Ins();
    view = {.homeTeam = MatchSide::Of(sim.homeTeam), .awayTeam = MatchSide::Of(sim.awayTeam)};
    _following.Replace(FollowMatch());
}

void MatchUIManager::ActiveStatus(const Player& player, MatchUiStatusType type, bool isHome)
{
    // Each side has its own scope, so a card for one side does not cut short the other's pop-up.
    TaskScope& status = isHome ? _homeStatus : _awayStatus;
    status.Replace(ShowStatus(isHome ? view.home : view.away, {true, type, player.name_fa, player.GetPlayerIcon()}));
}

Task<> MatchUIManager::FollowMatch()
{
    for (;;) {
        Refresh();
        co_await NextFrame();
    }
}

void MatchUIManager::Refresh()
{
    const MatchSimulatorVisual& sim = MatchSimulatorVisual::Ins();
    const int seconds = static_cast<int>(sim.MatchTimeSeconds());
    // Minutes are not split into hours: 5405.9 seconds are cut to 5405 and read 90:05.
    view.timeText = QString::asprintf("%02d:%02d", seconds / 60, seconds % 60);
    view.homeGoals = sim.score.home;
    view.awayGoals = sim.score.away;
    view.isHomePossession = sim.isHomePossession;
    view.moment = MomentOf(sim);
    view.stoppage = sim.stoppage;
}

void MatchUIManager::OnEndMatch()
{
    // The loop must stop first, since its next Refresh would overwrite FullTime, which MomentOf
    // never returns.
    _following.Stop();
    // The outcome of a skipped match is for the result screen to tell.
    if (!MatchSimulatorVisual::Ins().isEarlyFinish)
        Refresh();
    view.moment = MatchMoment::FullTime;
    view.stoppage = Stoppage::None;
}
