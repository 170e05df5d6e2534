/*
 * Follows the clock of a live match through halves, breaks, extra time, penalties and the final
 * whistle. A test sets the match up, steps frames until a state is reached and then compares the
 * clock, the score and the stored result. Very short halves bring the later stages on quickly and
 * keep goals out of play. Several tests skip the rest of a match and check that it is settled and
 * counted once.
 */
#include "match/live/LiveMatchTest.h"

#include "core/data/DataManager.h"
#include "match/realtime/LiveScoreSnapshot.h"
#include "match/screens/MatchResultUI.h"

using MatchClockTest = LiveMatchTest;

TEST_F(MatchClockTest, TheSecondHalfBeginsAt45FromTheOtherEnds)
{
    // Each half lasts 1.8 seconds of play, yet the clock still has to show the full 45 minutes.
    Begin(false, 1.8f);
    ASSERT_TRUE(Frames::StepUntil([&] { return sim.isHalftime; }));
    // The inner check runs on each frame of the break, so the clock must stand at 45:00 until play
    // resumes.
    EXPECT_TRUE(Frames::StepUntil([&] {
        EXPECT_EQ(sim.MatchTimeSeconds(), 45 * 60);
        return !sim.isHalftime;
    }));

    EXPECT_EQ(sim.currentState, SimulationState::KickOff);
    EXPECT_FALSE(sim.isHomePossession);
    EXPECT_EQ(sim.ball, Pitch::FieldCenter);
    // The user attacks to the right at first and so starts on the left. After the change of ends
    // their players stand at positive x.
    EXPECT_TRUE(std::ranges::all_of(sim.homeTeam.players, [](auto* player) { return player->position.x() > 0; }));
    EXPECT_TRUE(std::ranges::all_of(sim.awayTeam.players, [](auto* player) { return player->position.x() < 0; }));
}

TEST_F(MatchClockTest, ALevelLeagueMatchEndsAndItsKickOffDoesNotReviveIt)
{
    Begin(false, 1.8f);
    ASSERT_TRUE(Frames::StepUntil([&] { return sim.matchEnded; }));
    EXPECT_EQ(sim.MatchMinute(), 90);

    Frames::Pass(3);
    EXPECT_EQ(sim.currentState, SimulationState::Stopped);
    // The whistle stops play at once, but the result is stored only between 3 and 3.5 seconds
    // later.
    EXPECT_FALSE(sim.match->IsEnded);
    Frames::Pass(0.5);
    EXPECT_TRUE(sim.match->IsEnded && sim.match->IsDraw());
    EXPECT_EQ(Home(0)->PlayerData->totalMatch, 1);

    // The result appears before its button does, and the button needs up to 2.5 seconds more.
    EXPECT_FALSE(MatchResultUI::Ins().view.continueBtn);
    Frames::Pass(2.5);
    EXPECT_TRUE(MatchResultUI::Ins().view.continueBtn);
}

TEST_F(MatchClockTest, ALevelTieGoesToPenaltiesWhoseGoalsCountOnceItIsDecided)
{
    Begin(true, 1.8f);
    ASSERT_TRUE(Frames::StepUntil([&] { return sim.currentState == SimulationState::PenaltyShootout; }));
    EXPECT_EQ(sim.MatchMinute(), 120);

    ASSERT_TRUE(Frames::StepUntil([&] { return !sim.score.IsLevel(); }));
    // A penalty already counts in the running score, while the saved snapshot stays level until
    // the shoot-out is decided.
    EXPECT_EQ(LiveScoreSnapshot::Load()->home, LiveScoreSnapshot::Load()->away);

    // Checked on each frame: the shoot-out must not fall back into open play, and the players in
    // slot 0 must stay between the goal lines.
    const auto hasEnded = [&] {
        EXPECT_TRUE(sim.matchEnded || sim.currentState == SimulationState::PenaltyShootout);
        EXPECT_LE(std::max(std::abs(Home(0)->position.x()), std::abs(Away(0)->position.x())), Pitch::HalfW);
        return sim.match->IsEnded;
    };
    ASSERT_TRUE(Frames::StepUntil(hasEnded, 600));
    const MatchDataModelDto snapshot = *LiveScoreSnapshot::Load();
    EXPECT_FALSE(sim.match->IsDraw());
    EXPECT_EQ(std::tuple(snapshot.home, snapshot.away, snapshot.min),
              std::tuple(sim.match->HomeGoal, sim.match->AwayGoal, 120));

    Begin(false);
    // Starting another match clears the snapshot of the last one.
    EXPECT_FALSE(LiveScoreSnapshot::Load());
}

TEST_F(MatchClockTest, SkippingWithALeadInTheShootoutDoesNotWinTheTie)
{
    sim.halfTimeBreakSeconds = 0;
    int leadsLost = 0;
    // The side in front may still win by luck, so ties are repeated until one leader loses, 20 at
    // most.
    for (int tie = 0; tie < 20 && leadsLost == 0; ++tie) {
        Begin(true, 0.1f);
        ASSERT_TRUE(Frames::StepUntil([&] { return !sim.score.IsLevel(); }));
        const bool homeLed = sim.score.home > sim.score.away;
        controls.OnSkipButtonClicked();
        ASSERT_TRUE(sim.match->IsEnded && !sim.match->IsDraw());
        leadsLost += sim.match->IsHomeWin() != homeLed;
        // Lets the delayed end of the match run out before the next one begins on the same shared
        // simulator.
        Frames::Pass(6);
    }
    EXPECT_GT(leadsLost, 0);
}

TEST_F(MatchClockTest, ASkipInTheShootoutCountsNoKickAsAShot)
{
    sim.halfTimeBreakSeconds = 0;
    int wonOnKicksAlone = 0;
    for (int tie = 0; tie < 20; ++tie) {
        // Halves this short hold no play, and so no shot.
        Begin(true, 0.1f);
        ASSERT_TRUE(Frames::StepUntil([&] { return sim.currentState == SimulationState::PenaltyShootout; }));
        controls.OnSkipButtonClicked();
        const SideStatistics& home = sim.stats.home;
        const SideStatistics& away = sim.stats.away;
        // What the rest of extra time settled: its goals, or none and then the kicks.
        const bool isLevelInPlay = home.shotsOnTarget == away.shotsOnTarget;
        // A 1-0 in extra time needs shots on target of 1 and 0. A tie settled by kicks after 0-0
        // needs 0 and 0, whatever its final score.
        EXPECT_TRUE(isLevelInPlay || std::pair(home.shotsOnTarget, away.shotsOnTarget) ==
                                         std::pair(int{sim.match->HomeGoal}, int{sim.match->AwayGoal}));
        wonOnKicksAlone += home.shotsOnTarget + away.shotsOnTarget == 0;
        Frames::Pass(6);
    }
    EXPECT_GT(wonOnKicksAlone, 0);
}

TEST_F(MatchClockTest, AShootoutWithoutKickersStillEnds)
{
    Begin(true, 1);
    // Leaves no outfield player to take a kick, so the shoot-out must find another way to a
    // winner.
    for (MatchVisualPlayer* player : sim.OnPitch())
        player->isSentOff = !player->IsGoalkeeperByTrade();
    ASSERT_TRUE(Frames::StepUntil([&] { return sim.match->IsEnded; }));
    EXPECT_FALSE(sim.match->IsDraw());
}

TEST_F(MatchClockTest, ASkipKeepsTheScoreAndCountsTheMatchOnce)
{
    Begin(false);
    Frames::Pass(3);
    // The score is set by hand, and the skipped part may add goals to it but never take one away.
    sim.score = {7, 5};
    controls.OnSkipButtonClicked();
    // Pressing the speed button after the skip must have no effect, as the speed of 1 below
    // confirms.
    controls.OnSpeedButtonClicked();
    Frames::Pass(6);

    EXPECT_EQ(sim.simulationSpeed, 1);
    EXPECT_GE(sim.match->HomeGoal, 7);
    EXPECT_GE(sim.match->AwayGoal, 5);
    EXPECT_EQ(MatchResultUI::Ins().view.homeGoals, sim.match->HomeGoal);
    EXPECT_EQ(Home(0)->PlayerData->totalMatch, 1);
}

TEST_F(MatchClockTest, TheIntroHoldsThePlayBackForTwelveSeconds)
{
    // Starts the match directly, because Begin would click the intro away. The checks fall at 5.5,
    // 11.5 and 12.5 seconds.
    LiveMatch::Start(LiveMatch::Between(LiveMatch::UserTeam(), LiveMatch::ComputerTeam(60)));
    const auto& intro = MatchSimulateIntro::Ins().view;
    Frames::Pass(5.5);
    EXPECT_TRUE(intro.matchDataPanel);
    Frames::Pass(6);
    EXPECT_TRUE(intro.panel && !intro.matchDataPanel);
    EXPECT_EQ(sim.MatchTimeSeconds(), 0);
    Frames::Pass(1);
    EXPECT_FALSE(intro.panel);
    EXPECT_GT(sim.MatchTimeSeconds(), 0);
}

TEST_F(MatchClockTest, TheFirstOpponentsAreTiredBeginners)
{
    // Set before Stage, because the opponents' stamina and level are settled while the match is
    // set up.
    DataManager::data->timers.firstMatch = 5;
    Stage();
    EXPECT_EQ(std::pair(Away(5)->PlayerData->stamina, Away(5)->PlayerData->level), std::pair(0, 1));

    DataManager::data->timers.firstMatch = 6;
    Stage();
    EXPECT_EQ(Away(5)->PlayerData->stamina, 100);
    EXPECT_GE(Away(5)->PlayerData->level, 18);
}

TEST_F(MatchClockTest, TheClockCountsWholeStepsOfPlay)
{
    // Rounding matters: the time is a sum of fractions, and cutting it off could lose a whole
    // step.
    const auto stepOfPlay = [&] { return std::llround(sim.steps.Time() / FixedStepLoop::StepSeconds); };
    const auto playSteps = [&](std::int64_t steps) {
        for (const std::int64_t until = stepOfPlay() + steps; stepOfPlay() < until;)
            Frames::Step();
    };
    const auto isOver = [&] { return sim.matchEnded || sim.currentState == SimulationState::PenaltyShootout; };
    sim.halfTimeBreakSeconds = 0;
    sim.configuredHalfDurationMinutes = 0.03f;
    // The extra halves last 60 seconds and the normal ones 1.8, which Begin with a single length
    // cannot set.
    sim.configuredExtraHalfDurationMinutes = 1;
    Begin(LiveMatch::Between(LiveMatch::UserTeam(), LiveMatch::ComputerTeam(60), true));
    ASSERT_TRUE(Frames::StepUntil([&] { return sim.MatchTimeSeconds() >= 105 * 60 && !sim.isHalftime; }, 300));
    ASSERT_EQ(sim.MatchTimeSeconds(), 105 * 60);

    // 23 seconds into a half of 60 show 105 + 15 * 23 / 60 minutes.
    playSteps(1380);
    EXPECT_EQ(sim.MatchTimeSeconds(), 110 * 60 + 45);
    // At 60 steps a second the half has 3600 steps. After 3599 play must go on, and one more step
    // ends it at exactly 120:00.
    playSteps(3599 - 1380);
    EXPECT_FALSE(isOver());
    playSteps(1);
    EXPECT_TRUE(isOver());
    EXPECT_EQ(sim.MatchTimeSeconds(), 120 * 60);
}
