/*
 * Plays whole live matches frame by frame up to the closed result screen, and checks that they end
 * soundly, repeat exactly from a seed and give believable scores. The fixture starts a match,
 * steps the frames and lets a callback act as the user before each one. The tests work on the
 * shared simulator, so one match has to be played out before the next begins.
 */
#include "match/live/LiveMatchTest.h"

#include "core/data/DataManager.h"
#include "match/realtime/ManualInputController.h"
#include "match/realtime/pitch/Draws.h"
#include "match/screens/MatchResultUI.h"
#include "match/screens/MatchVisualManager.h"
#include "support/LivePlay.h"

namespace {

// Counts the seconds stepped through, not those on the wall clock, so a match that never ends
// fails instead of hanging the run.
constexpr double LongestMatchSeconds = 1200;

/// VELQUARIN_LIVE_MATCHES raises the size of every sample, for a long run.
int SampleSize(int usual)
{
    // The variable reads as 0 when it is unset or not a number, so it can raise a sample but never
    // shrink it.
    return std::max(usual, qEnvironmentVariableIntValue("VELQUARIN_LIVE_MATCHES"));
}

int GoalsOfScorers(const MatchTeamData& side)
{
    return Sum(side.team->CachedPlayers, [](const CachedPlayer& player) { return int{player.Goals}; });
}

/// Where the ball was at each step of the play.
using BallTrace = std::map<std::int64_t, QVector2D>;

/// Up to the final whistle.
Task<> TraceBall(BallTrace& trace)
{
    MatchSimulatorVisual& sim = MatchSimulatorVisual::Ins();
    while (!sim.matchEnded) {
        // Rounded, because dividing the time by the step length can land just beside a whole
        // number.
        const std::int64_t step = std::llround(sim.steps.Time() / FixedStepLoop::StepSeconds);
        // The clock starts again at the kick-off, however long the intro took.
        if (!trace.empty() && trace.rbegin()->first >= step)
            trace.clear();
        trace[step] = sim.ball;
        co_await sim.NextStep({});
    }
}

} // namespace

class WholeMatches : public LiveMatchTest {
protected:
    /// Plays to the closed result, and lets the user act before every frame.
    void PlayOut(double frameSeconds, const std::function<void()>& user)
    {
        MatchResultUI& result = MatchResultUI::Ins();
        float shownTime = 0;
        for (double passed = 0; !result.view.continueBtn; passed += frameSeconds) {
            // A failed ASSERT leaves only this function, so a caller that must stop as well wraps
            // the call in ASSERT_NO_FATAL_FAILURE.
            ASSERT_LT(passed, LongestMatchSeconds);
            user();
            Frames::Step(frameSeconds);
            // The exchange stores the new time and hands back that of the frame before, so the
            // match clock may stand still but never run backwards.
            ASSERT_GE(sim.MatchTimeSeconds(), std::exchange(shownTime, sim.MatchTimeSeconds()));
            ASSERT_EQ(sim.matchEnded, sim.currentState == SimulationState::Stopped);
        }
        result.Finish();
    }

    void TapAtRandom(float skipChance)
    {
        // These chances are per frame, so a higher frame rate means more taps a second: 0.03 is
        // about 1.8 at 60 frames and 0.45 at 15.
        if (Draws::Chance(0.03f))
            MatchVisualManager::Ins().OnBadgeTapped(Random::Range(0, 22));
        if (Draws::Chance(0.003f))
            ManualInputController::Ins().OnShootButtonClicked();
        if (Draws::Chance(0.005f))
            controls.OnSpeedButtonClicked();
        if (Draws::Chance(skipChance))
            controls.OnSkipButtonClicked();
    }

    struct Totals {
        double goalsPerMatch = 0;
        double winShare = 0;
    };

    /// Two computer teams, the first of them at home in every other match.
    Totals PlayMany(int overall, int otherOverall)
    {
        const int matches = SampleSize(60);
        Totals totals;
        // The second arguments run over 0 to 7 and 8 to 14, so the two sides never share one, and
        // the same pairing comes back only after 56 matches.
        for (int index = 0; index < matches; ++index) {
            const bool isHome = index % 2 == 0;
            const auto team = LiveMatch::ComputerTeam(overall, index % 8);
            const auto other = LiveMatch::ComputerTeam(otherOverall, 8 + index % 7);
            Begin(isHome ? LiveMatch::Between(team, other) : LiveMatch::Between(other, team));
            PlayOut(1.0 / 30, [] {});
            totals.goalsPerMatch += double(sim.score.home + sim.score.away) / matches;
            // A draw adds nothing, so the share is of all matches and not of the decided ones.
            totals.winShare += double(sim.score.Of(isHome) > sim.score.Of(!isHome)) / matches;
        }
        qInfo("%d matches: %.2f goals a match, %.0f%% won", matches, totals.goalsPerMatch, totals.winShare * 100);
        return totals;
    }
};

TEST_F(WholeMatches, EndSoundlyWhateverTheUserDoes)
{
    for (int seed = 0; seed < SampleSize(24); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // Seeded before anything is drawn, so that the seed named in a failure picks the same
        // opponent, sides and frame length again.
        Random::Seed(seed);
        DataManager::data->team.formationType = static_cast<FormationType>(seed % 24);
        DataManager::data->squad.players = LiveMatch::Players(DataManager::data->team.formationType, 70);
        const auto user = LiveMatch::UserTeam();
        const auto computer = LiveMatch::ComputerTeam(Random::Range(62, 74));
        const bool isKnockout = seed % 2 == 0;
        Begin(Draws::Chance(0.5f) ? LiveMatch::Between(user, computer, isKnockout)
                                  : LiveMatch::Between(computer, user, isKnockout));

        // A third of the seeds may skip, knockout and other matches alike. At 0.0004 a frame a
        // skip comes after 2500 frames on average, so it can fall anywhere in a match or not at
        // all.
        const float skipChance = seed % 3 == 0 ? 0.0004f : 0;
        ASSERT_NO_FATAL_FAILURE(PlayOut(Random::Range(1.0f / 60, 1.0f / 15), [&] { TapAtRandom(skipChance); }));

        const MatchScore scorers{GoalsOfScorers(sim.homeTeam), GoalsOfScorers(sim.awayTeam)};
        EXPECT_TRUE(sim.match->IsEnded);
        EXPECT_FALSE(isKnockout && sim.match->IsDraw());
        // A knockout match may not end level, so when its scorers are level the final score has to
        // differ from their goals. Everywhere else the two must agree.
        if (!isKnockout || !scorers.IsLevel())
            EXPECT_EQ(std::pair(scorers.home, scorers.away), std::pair(+sim.match->HomeGoal, +sim.match->AwayGoal));
    }
}

TEST_F(WholeMatches, ASeededMatchPlaysTheSameAtEverySpeedAndFrameRate)
{
    // The seed is set again before the teams are made, so that each run starts from the same
    // state. The coroutine holds a reference to the local trace, so the match must be over before
    // this returns.
    const auto playAt = [&](LivePace pace) {
        Random::Seed(3);
        const auto home = LiveMatch::ComputerTeam(70, 0);
        const auto away = LiveMatch::ComputerTeam(70, 8);
        LiveMatch::Start(LiveMatch::Between(home, away));
        BallTrace trace;
        sim.RunInMatch(TraceBall(trace));
        LivePlay::PlayOut(pace);
        return std::pair(trace, sim.stats.home.passesAttempted + sim.stats.away.passesAttempted);
    };
    const auto usual = playAt({});
    // Two matches in which nothing happened would also compare equal.
    EXPECT_GT(usual.second, 0);
    for (const LivePace pace : {LivePace{.frameSeconds = 1.0 / 30, .speed = 4}, LivePace{1.0 / 120, 2}}) {
        SCOPED_TRACE(testing::Message() << "x" << pace.speed << ", " << 1 / pace.frameSeconds << " a second");
        // Compares the ball at every step, not just the outcome, so a single step that depends on
        // the frame length or the speed fails.
        EXPECT_EQ(playAt(pace), usual);
    }
}

TEST_F(WholeMatches, EqualSidesScoreAsInFootball)
{
    EXPECT_THAT(PlayMany(70, 70).goalsPerMatch, testing::AllOf(testing::Ge(1.5), testing::Le(3.5)));
}

TEST_F(WholeMatches, AStrongerSideWinsMost)
{
    // Draws count against the stronger side: 30 wins in 60 matches are exactly 0.5 and not enough,
    // however few of the rest were lost.
    EXPECT_GT(PlayMany(75, 65).winShare, 0.5);
}
