#pragma once

#include "engine/scene/SceneSingleton.h"
#include "match/realtime/FixedStepLoop.h"
#include "match/realtime/MatchStatistics.h"
#include "match/realtime/MatchTeamData.h"
#include "match/realtime/MatchTuning.h"
#include "match/realtime/Stoppage.h"
#include "match/realtime/pitch/Pitch.h"

class Competition;
struct CompactMatchData;
struct MatchSystems;

enum class SimulationState { Idle, KickOff, OpenPlay, Stopped, PenaltyShootout };

struct MatchScore {
    int home = 0;
    int away = 0;

    bool IsLevel() const { return home == away; }
    int& Of(bool isHome) { return isHome ? home : away; }
};

/// What every match starts afresh, and all its systems read and write.
struct MatchState {
    std::shared_ptr<Competition> comp;
    std::shared_ptr<CompactMatchData> match;
    SimulationState currentState = SimulationState::Idle;

    QVector2D ball;
    bool isHomePossession = true;
    MatchVisualPlayer* currentCarrier = nullptr;
    /// Who gets the assist if the carrier scores.
    MatchVisualPlayer* lastPasser = nullptr;
    bool justReceivedPass = false;
    /// The opponent who is in a duel with the carrier.
    MatchVisualPlayer* challenger = nullptr;
    Stoppage stoppage = Stoppage::None;

    bool firstHalfHomeStarter = true;
    bool homeAttacksRight = true;
    bool isKnockout = false;
    /// A break, the set-up of extra time or the shoot-out is under way.
    bool isHalftime = false;
    bool matchEnded = false;
    /// The user skipped the rest, and the headless engine has finished the fixture.
    bool isEarlyFinish = false;

    /// The goals of a shoot-out count too.
    MatchScore score;
    /// Set while a shoot-out is undecided.
    std::optional<MatchScore> scoreBeforeShootout;
    MatchStatistics stats;
};

/// Plays the user's fixture in real time. It is the hub of the match systems: it holds the state that they share,
/// sets a match up and runs its state machine, while the clock runs beside it.
class MatchSimulatorVisual : public SceneSingleton<MatchSimulatorVisual>, public MatchTuning, public MatchState {
public:
    /// Raised with the half that has just finished.
    static inline Event<int> OnHalfTime;
    static inline Event<> OnMatchEnd;

    MatchSimulatorVisual();
    ~MatchSimulatorVisual() override;

    /// Ends when the intro has and play begins. The fixture's `IsEnded` tells when the match is over.
    Task<> StartSimulation(std::shared_ptr<Competition> competition, std::shared_ptr<CompactMatchData> fixture,
                           bool homeStartsWithBall);
    void StopSimulation();

    /// The final whistle. The action under way may run out, but records nothing.
    void EndMatch();
    /// Hands the rest of the match to the headless engine.
    void EndMatchEarly();
    void SetFinalResult();

    /// The score that a skip or a restart of the game goes on from: a lead in a shoot-out has won nothing yet.
    MatchScore StandingScore() const { return scoreBeforeShootout.value_or(score); }
    float MatchTimeSeconds() const;
    int MatchMinute() const;

    /// Cancels the action under way, and frees the players that it was moving.
    void ReplaceAction();
    std::stop_token ActionToken() const { return _actionCts.get_token(); }
    std::stop_token SimulationToken() const { return _simulationCts.get_token(); }
    /// Lets a task run on until the next match at the latest.
    void RunInMatch(Task<> task);

    FixedStepLoop::Wait SimDelay(float seconds, std::stop_token token);
    FixedStepLoop::Wait NextStep(std::stop_token token);
    /// The simulated time of one step of the play.
    static constexpr float SimulationDeltaTime() { return FixedStepLoop::StepSeconds; }
    /// The simulated time that this frame shows, for what is drawn.
    float FrameSimulatedSeconds() const;
    Task<> MovePlayerAsync(MatchVisualPlayer* player, QVector2D target, float duration, std::stop_token token);
    Task<> MoveBallAsync(QVector2D target, float duration, EaseCurve ease, std::stop_token token);

    MatchTeamData& Team(bool isHome) { return isHome ? homeTeam : awayTeam; }
    MatchTeamData& TeamOf(const MatchVisualPlayer* player) { return Team(homeTeam.Contains(player)); }
    /// The side in possession, and the other.
    MatchTeamData& CurrentTeam() { return Team(isHomePossession); }
    MatchTeamData& DefendingTeam() { return Team(!isHomePossession); }
    /// Both sides but those sent off, home first.
    PitchPlayers OnPitch() const;

    float GetAttackingDirection(bool isHome) const { return isHome == homeAttacksRight ? 1 : -1; }
    /// The end that the side in possession attacks.
    PitchEnd AttackedEnd() const { return Pitch::End(GetAttackingDirection(isHomePossession)); }

    /// The player gets the ball from the carrier.
    void ReceivePass(MatchVisualPlayer* receiver);
    /// The player wins the ball for his side, and nobody gave it to him.
    void WinBall(MatchVisualPlayer* winner);

    void SetIgnoreBallInfluence(bool ignore);
    /// Both sides follow the ball again.
    void UpdateTeamPositionings();
    void StopAllTeamPositionings();

    float simulationSpeed = 1;
    /// The clock of the play, which the frames drive at the match's speed.
    FixedStepLoop steps;
    MatchTeamData homeTeam{true};
    MatchTeamData awayTeam{false};
    /// Null until the first match.
    std::unique_ptr<MatchSystems> systems;

private:
    void SetUp(std::shared_ptr<Competition> competition, std::shared_ptr<CompactMatchData> fixture,
               bool homeStartsWithBall);
    void WriteScore(MatchScore goals);
    Task<> AdvanceStepsAsync(std::stop_token token);
    Task<> RunStateMachine(std::stop_token token);
    Task<> KickOffAsync(std::stop_token token);

    std::stop_source _simulationCts;
    std::stop_source _actionCts;
    TaskScope _matchTasks;
};
