#pragma once

#include "match/headless/ChanceCalculator.h"
#include "match/headless/EventMinuteGenerator.h"
#include "match/headless/HeadlessShootout.h"
#include "match/headless/HeadlessSide.h"
#include "season/competitions/Competition.h"

/// What a headless call played, before any shoot-out.
struct HeadlessPlay {
    /// The score at the end of play.
    Tally score;
    /// Whether the tie was level after main time and so went on into extra time.
    bool wentToExtraTime = false;
    /// Each side's sendings-off for a second yellow, which the fixture counts as a yellow and a red.
    Tally secondYellows;
};

/// Settles a fixture at once, by chances instead of play: those of the computer teams, and the rest of a match that
/// the user skips or left unfinished. Its whole result is what it writes into the fixture, the shells and the squad.
class MatchSimulatorEngine {
public:
    static constexpr int MostExtraTimeChances = 5;

    explicit MatchSimulatorEngine(IRandomProvider& random = GlobalRandomProvider::Shared());

    /// Whether a fixture of two computer teams, played whole, can end with this score. `needsWinner` for one of a
    /// knockout round, which goes to extra time and penalties when level.
    static bool CanEndWith(Tally score, bool needsWinner);

    /// Plays on from the minute `timeElapsed` and the score that the fixture holds, and ends it. A tie that goes to
    /// penalties is stored with the shoot-out's score alone. `needInitialize` first syncs the user's shell. Returns
    /// what was played, before any shoot-out.
    HeadlessPlay Simulate(const Competition& comp, CompactMatchData& match, int timeElapsed, bool needInitialize);

private:
    struct Sides {
        HeadlessSide home;
        HeadlessSide away;
    };

    void PlayIncidents(Sides& sides);
    void PlayMainTime(Sides& sides, const CompactMatchData& match, int endTime);
    void PlayExtraTime(Sides& sides);
    void ScoreGoals(Sides& sides, Tally goals, int start, int end);

    /// The side that each event of a batch befalls, in the order of their minutes.
    std::vector<HeadlessSide*> GetShuffledTeamOrder(Sides& sides, Tally events, int start, int end);

    Tally CountEvents(int maxPerHalf, int chancePercent);
    int SimulateGoals(int chances, float rate);

    IRandomProvider& _random;
    ChanceCalculator _chanceCalc;
    EventMinuteGenerator _minuteGen;
    int _timeElapsed = 0;
};
