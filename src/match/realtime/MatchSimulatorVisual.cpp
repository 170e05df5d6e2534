/*
 * Runs one live match on three tasks that share the match state: one turns frame time into steps,
 * one plays kick-offs and open play, one is the clock. Two stop sources govern them. The
 * simulation's ends the whole match; the action's ends only the kick-off or open play in hand,
 * after which the state machine looks at the state again. EndMatch closes the match, called by the
 * clock or, once the headless engine has settled the rest, by EndMatchEarly.
 */
#include "match/realtime/MatchSimulatorVisual.h"

#include "match/headless/MatchSimulatorEngine.h"
#include "match/headless/MatchSimulatorSyncUserSquad.h"
#include "match/realtime/LiveScoreSnapshot.h"
#include "match/realtime/ManualInputController.h"
#include "match/realtime/MatchSystems.h"
#include "match/realtime/pitch/MatchVisualTeams.h"
#include "match/screens/MatchControlsUI.h"
#include "match/screens/MatchSimulateIntro.h"
#include "match/screens/MatchUIManager.h"
#include "match/screens/MatchVisualManager.h"
#include "season/competitions/Competition.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/SoundManager.h"

// Defined here, where MatchSystems is a complete type, as deleting `systems` requires.
MatchSimulatorVisual::MatchSimulatorVisual() = default;
MatchSimulatorVisual::~MatchSimulatorVisual() = default;

// Returns when play has been set going, not when the match ends. The old match is stopped before
// the arguments are checked, so a null competition or an unknown team leaves no match running.
Task<> MatchSimulatorVisual::StartSimulation(std::shared_ptr<Competition> competition,
                                             std::shared_ptr<CompactMatchData> fixture, bool homeStartsWithBall)
{
    StopSimulation();
    if (!competition || !competition->GetTeam(fixture->HomeId) || !competition->GetTeam(fixture->AwayId))
        co_return;
    SetUp(competition, fixture, homeStartsWithBall);

    AudioManager::Ins().ActiveStadium(true);
    MatchControlsUI::Ins().ActivButtons(false);
    MatchControlsUI::Ins().ResetVisual();
    ManualInputController::Ins().Initialize();
    MatchVisualManager::Ins().SetupTeam();
    MatchUIManager::Ins().Initialize();

    // Taken before the intro on purpose. If another start comes during it, this copy still belongs
    // to the stopped match, and the check below keeps this call from adding a second state machine
    // and clock to the new one.
    const std::stop_token token = SimulationToken();
    co_await MatchSimulateIntro::Ins().Initialize(competition);
    if (token.stop_requested())
        co_return;
    // However long the intro took, play begins at the same moment of the play's clock.
    steps.Restart();
    RunInMatch(RunStateMachine(token));
    RunInMatch(systems->clock.RunMatchClockAsync(token));
}

void MatchSimulatorVisual::SetUp(std::shared_ptr<Competition> competition, std::shared_ptr<CompactMatchData> fixture,
                                 bool homeStartsWithBall)
{
    // Fields not named here take their defaults, so nothing in MatchState carries over from the
    // match before.
    static_cast<MatchState&>(*this) = {.comp = competition,
                                       .match = fixture,
                                       .currentState = SimulationState::KickOff,
                                       .isHomePossession = homeStartsWithBall,
                                       .firstHalfHomeStarter = homeStartsWithBall,
                                       .homeAttacksRight = homeStartsWithBall,
                                       .isKnockout = competition->IsKnockoutStage()};
    systems = std::make_unique<MatchSystems>(*this);
    // A stop source once stopped stays so; each match needs new ones before its first task takes a
    // token.
    _simulationCts = {};
    _actionCts = {};
    // Steps already run during the intro, which is why StartSimulation restarts their count
    // afterwards.
    RunInMatch(AdvanceStepsAsync(SimulationToken()));
    // Or a match that the user quits before its first goal would go on from the score of the last.
    LiveScoreSnapshot::Clear();

    const auto home = comp->GetTeam(match->HomeId);
    const auto away = comp->GetTeam(match->AwayId);
    // Must precede the loop below, which makes the players on the pitch from the shells.
    MatchSimulatorSyncUserSquad::InitializeTeam(*home, *away);
    for (MatchTeamData* side : {&homeTeam, &awayTeam}) {
        const auto& shell = side->isHome ? home : away;
        const float direction = GetAttackingDirection(side->isHome);
        side->Extract(MatchVisualTeams::Initialize(*shell, direction), shell);
        side->positioning.attacksRight = direction > 0;
    }
}

// Leaves matchEnded alone, so that EndMatchEarly can still call EndMatch afterwards. The state is
// set first: a state machine woken by the stop then leaves its loop instead of starting another
// action.
void MatchSimulatorVisual::StopSimulation()
{
    currentState = SimulationState::Stopped;
    _actionCts.request_stop();
    _simulationCts.request_stop();
    _matchTasks.Stop();
    StopAllTeamPositionings();
}

Task<> MatchSimulatorVisual::AdvanceStepsAsync(std::stop_token token)
{
    // Goes on after the final whistle, for the action that runs out.
    for (;;) {
        co_await NextFrame(token);
        steps.Advance(FrameSimulatedSeconds());
    }
}

Task<> MatchSimulatorVisual::RunStateMachine(std::stop_token token)
{
    while (currentState != SimulationState::Stopped) {
        if (isHalftime || currentState == SimulationState::Idle) {
            // Without this wait the loop would spin and never let the clock change the state. A
            // stop here is thrown outside the try block and so ends the task.
            co_await NextStep(token);
            continue;
        }
        // ActionToken is asked for anew in each round, since ReplaceAction puts in a fresh source;
        // a token kept from before would cancel every later action at once.
        try {
            if (currentState == SimulationState::KickOff)
                co_await KickOffAsync(ActionToken());
            else
                co_await systems->openPlay.RunOpenPlayStep(ActionToken());
        } catch (const OperationCanceled&) {
            // A goal or the clock has ended the action, and has said how play goes on.
        }
    }
}

Task<> MatchSimulatorVisual::KickOffAsync(std::stop_token token)
{
    SoundManager::Ins().Whistle();
    co_await systems->matchFlow.KickOffRoutineAsync(CurrentTeam(), token);
    // The clock may have taken over meanwhile: for a break, extra time, the shoot-out or the final whistle.
    if (currentState != SimulationState::KickOff || isHalftime)
        co_return;
    currentState = SimulationState::OpenPlay;
    MatchControlsUI::Ins().ActivButtons(true);
}

// Only the first call has an effect, so OnMatchEnd is raised once a match. No token is stopped
// here: the action in hand may run out, while the loops of the clock and the state machine end by
// matchEnded and the Stopped state.
void MatchSimulatorVisual::EndMatch()
{
    if (std::exchange(matchEnded, true))
        return;
    currentState = SimulationState::Stopped;
    StopAllTeamPositionings();
    OnMatchEnd.Raise();
}

void MatchSimulatorVisual::EndMatchEarly()
{
    if (!match || matchEnded)
        return;
    StopSimulation();
    // Simulate plays on from the score in the fixture, so the live one has to be there first.
    WriteScore(StandingScore());
    // A copy, because Simulate writes its result over the fixture, and AddSettled is given both
    // states.
    const CompactMatchData beforeSkip = *match;
    // The minute is still right, as StopSimulation leaves the clock's count alone. No sync is
    // asked for: SetUp has already done it.
    const HeadlessPlay play = MatchSimulatorEngine().Simulate(*comp, *match, MatchMinute(), false);
    stats.AddSettled(beforeSkip, *match, play, MatchTimeSeconds(), systems->clock.IsExtraTime());
    score = {match->HomeGoal, match->AwayGoal};
    scoreBeforeShootout.reset();
    // Set before EndMatch, so that listeners of OnMatchEnd find this flag and the final score in
    // place.
    isEarlyFinish = true;
    EndMatch();
}

// Closes the fixture with the live score alone. Unlike FinishMatch, it does not touch the squad.
void MatchSimulatorVisual::SetFinalResult()
{
    WriteScore(score);
    match->IsEnded = true;
}

void MatchSimulatorVisual::WriteScore(MatchScore goals)
{
    match->HomeGoal = static_cast<std::uint8_t>(goals.home);
    match->AwayGoal = static_cast<std::uint8_t>(goals.away);
}

float MatchSimulatorVisual::MatchTimeSeconds() const
{
    return systems->clock.MatchTimeSeconds();
}

// Drops the part of a minute: 5850 seconds are 97.5 minutes and give 97, and a match left in its
// first minute gives 0.
int MatchSimulatorVisual::MatchMinute() const
{
    return static_cast<int>(MatchTimeSeconds() / 60);
}

void MatchSimulatorVisual::ReplaceAction()
{
    // The new source is in place before the old one is stopped, so whatever asks for a token
    // because of the stop gets a live one. The lines below clear what the ended action may have
    // left behind.
    std::exchange(_actionCts, {}).request_stop();
    challenger = nullptr;
    stoppage = Stoppage::None;
    homeTeam.positioning.IncludeEveryone();
    awayTeam.positioning.IncludeEveryone();
}

// Tasks started through here belong to the match, and StopSimulation ends them together.
void MatchSimulatorVisual::RunInMatch(Task<> task)
{
    _matchTasks.Run(std::move(task));
}

FixedStepLoop::Wait MatchSimulatorVisual::SimDelay(float seconds, std::stop_token token)
{
    return steps.Delay(seconds, std::move(token));
}

// At 60 frames a second and a speed of 3 this is 0.05 s, which Advance turns into three steps.
float MatchSimulatorVisual::FrameSimulatedSeconds() const
{
    return FrameLoop::DeltaTime() * simulationSpeed;
}

FixedStepLoop::Wait MatchSimulatorVisual::NextStep(std::stop_token token)
{
    return steps.NextStep(std::move(token));
}

Task<> MatchSimulatorVisual::MovePlayerAsync(MatchVisualPlayer* player, QVector2D target, float duration,
                                             std::stop_token token)
{
    return FieldUtility::MoveRectAsync(player->position, target, duration, playerEaseCurve, std::move(token));
}

Task<> MatchSimulatorVisual::MoveBallAsync(QVector2D target, float duration, EaseCurve ease, std::stop_token token)
{
    return FieldUtility::MoveRectAsync(ball, target, duration, ease, std::move(token));
}

PitchPlayers MatchSimulatorVisual::OnPitch() const
{
    PitchPlayers players = homeTeam.OnPitch();
    std::ranges::copy(awayTeam.OnPitch(), std::back_inserter(players));
    return players;
}

// When A passes to B, A becomes lastPasser and B the carrier. Possession is not touched, so the
// receiver must be of the same side; a change of sides goes through WinBall.
void MatchSimulatorVisual::ReceivePass(MatchVisualPlayer* receiver)
{
    lastPasser = std::exchange(currentCarrier, receiver);
    justReceivedPass = true;
}

void MatchSimulatorVisual::WinBall(MatchVisualPlayer* winner)
{
    currentCarrier = winner;
    // Derived from the winner, so that carrier and possession agree. The last passer belonged to
    // the move that has just ended, and is forgotten with it.
    isHomePossession = homeTeam.Contains(winner);
    lastPasser = nullptr;
    justReceivedPass = false;
}

void MatchSimulatorVisual::SetIgnoreBallInfluence(bool ignore)
{
    homeTeam.positioning.ignoreBallInfluence = ignore;
    awayTeam.positioning.ignoreBallInfluence = ignore;
}

// Also lifts the ignoring of the ball that InterruptPlay switched on. The check of matchEnded
// keeps an action that is running out from restarting the updates that EndMatch stopped.
void MatchSimulatorVisual::UpdateTeamPositionings()
{
    if (matchEnded)
        return;
    SetIgnoreBallInfluence(false);
    for (MatchTeamData* side : {&homeTeam, &awayTeam}) {
        // With the home side in possession, home gets false and away true, so exactly one side
        // defends.
        side->positioning.isDefending = side->isHome != isHomePossession;
        side->positioning.StartContinuousUpdate(currentCarrier);
    }
}

void MatchSimulatorVisual::StopAllTeamPositionings()
{
    homeTeam.positioning.StopContinuousUpdate();
    awayTeam.positioning.StopContinuousUpdate();
}
