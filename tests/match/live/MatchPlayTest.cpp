/*
 * Runs single routines of live play, such as goals, fouls, restarts, passes and orders from the
 * user, on a match that is set up but not running. A test places the ball and players by hand,
 * then either awaits a routine to its end or starts it and lets some seconds pass to look at it
 * halfway. Routines receive the token of the current action, and replacing that action interrupts
 * them. The simulator, the input and the emoji panel are shared objects, so the state that one
 * step leaves behind matters to the next.
 */
#include "match/live/LiveMatchTest.h"

#include "match/realtime/LiveScoreSnapshot.h"
#include "match/realtime/ManualInputController.h"
#include "match/screens/EmojiManager.h"
#include "match/screens/MatchVisualManager.h"

using MatchPlayTest = LiveMatchTest;

TEST_F(MatchPlayTest, AGoalIsCreditedAndTheOtherSideKicksOff)
{
    Stage();
    GiveBall(Home(9), {400, 0});
    // Receiving the ball from player 9 makes him the last passer, and that is what earns him the
    // assist.
    sim.ReceivePass(Home(10));
    Frames::Await(Systems().shootingSystem.GoalScoredAsync(sim.ActionToken()));

    EXPECT_EQ(sim.score.home, 1);
    EXPECT_EQ(LiveScoreSnapshot::Load()->home, 1);
    EXPECT_EQ(Home(10)->PlayerData->totalGoal, 1);
    EXPECT_EQ(Home(9)->PlayerData->totalAssist, 1);
    EXPECT_EQ(sim.match->HomeAssists, 1);
    EXPECT_EQ(sim.currentState, SimulationState::KickOff);
    EXPECT_FALSE(sim.isHomePossession);

    GiveBall(Home(10), {400, 0});
    // Here the scorer also made the last pass, so the goal counts and the number of assists stays
    // at 1.
    sim.ReceivePass(Home(10));
    Frames::Await(Systems().shootingSystem.GoalScoredAsync(sim.ActionToken()));
    EXPECT_EQ(sim.match->HomeAssists, 1) << "Nobody assists his own goal";
}

TEST_F(MatchPlayTest, NothingCountsAfterTheFinalWhistle)
{
    Stage();
    GiveBall(Home(10), {450, 0});
    sim.EndMatch();
    // The routines get an empty token instead of the action's, so they have to notice by
    // themselves that the match is over.
    Frames::Await(Systems().shootingSystem.GoalScoredAsync({}));
    Frames::Await(Systems().foulSystem.HandleFoulAsync(Away(3), {}));
    Frames::Await(Systems().passSystem.ExecutePassAsync(Home(9), {}));

    // Neither count can be negative, so a sum of 0 proves that both are 0.
    EXPECT_EQ(sim.score.home + Home(10)->PlayerData->totalGoal, 0);
    EXPECT_EQ(sim.stats.away.fouls + sim.stats.home.passesAttempted, 0);
    EXPECT_FALSE(LiveScoreSnapshot::Load());
    EXPECT_EQ(sim.currentState, SimulationState::Stopped);
}

TEST_F(MatchPlayTest, ABreakEndsACelebrationAndFreesThePlayersOfARoutine)
{
    Stage();
    controls.OnSpeedButtonClicked();
    GiveBall(Home(10), {400, 0});
    Systems().tackleSystem.ApplyEvadeEffect(Away(3), sim.ActionToken());
    // RunInMatch leaves the celebration under way, unlike Await, so its effects can be seen:
    // normal speed and locked controls.
    sim.RunInMatch(Systems().shootingSystem.GoalScoredAsync(sim.ActionToken()));
    EXPECT_EQ(sim.simulationSpeed, 1);
    EXPECT_FALSE(controls.view.interactable);
    EXPECT_TRUE(sim.awayTeam.positioning.IsExcluded(Away(3)));

    // Stands in for the break. Cutting the action short must undo what its routines changed: the
    // speed returns to 2, the controls unlock and the beaten player may move again.
    sim.ReplaceAction();
    EXPECT_EQ(sim.simulationSpeed, 2);
    EXPECT_TRUE(controls.view.interactable);
    EXPECT_FALSE(sim.awayTeam.positioning.IsExcluded(Away(3)));
}

TEST_F(MatchPlayTest, ASecondYellowCardSendsAPlayerOffForGood)
{
    Stage();
    MatchVisualPlayer* player = Home(4);
    Frames::Await(Systems().foulSystem.BookAsync(player));
    EXPECT_FALSE(player->isSentOff);
    Task<> booking = Systems().foulSystem.BookAsync(player);
    // The action is replaced while the booking is still pending, and the red card must be carried
    // through all the same.
    sim.ReplaceAction();
    Frames::Await(std::move(booking));
    // The second yellow is counted as a yellow and also brings the red, hence 2 and 1.
    EXPECT_EQ(std::pair(sim.stats.home.yellowCards, sim.stats.home.redCards), std::pair(2, 1));
    EXPECT_EQ(player->PlayerData->redCard, 1);

    // He is by far the nearest to this throw-in.
    const QVector2D offThePitch = player->position;
    // Both routines pick or place players, and neither may bring him back onto the pitch.
    Frames::Await(Systems().matchFlow.ThrowInRoutineAsync({0, -310}, sim.homeTeam, {}));
    Frames::Await(Systems().matchFlow.ResetForKickOffAsync({}));
    EXPECT_EQ(player->position, offThePitch);
    EXPECT_FALSE(FieldUtility::IsInField(offThePitch));
}

TEST_F(MatchPlayTest, ATeamMateTakesOverFromAGoalkeeperWhoIsSentOff)
{
    Stage();
    sim.awayTeam.SendOff(Away(0));
    const QVector2D keeperPlace = Away(0)->position;
    // The user's player touched the ball last, so it goes out for a goal kick, which needs a
    // goalkeeper on the other side.
    GiveBall(Home(10), {490, 100});
    Frames::Await(Systems().openPlay.HandleOutOfBoundsAsync({510, 100}, {}));

    EXPECT_EQ(Away(0)->position, keeperPlace);
    // The kick is taken by whoever now holds the goalkeeper's role, not by the man in slot 0.
    EXPECT_EQ(sim.lastPasser, sim.awayTeam.goalkeeper);
    EXPECT_EQ(sim.lastPasser->CurrentPosition, PlayerPositions::GK);
}

TEST_F(MatchPlayTest, ABallOverALineGoesToTheOtherSide)
{
    // Each pair holds where the ball went out and where it is put down. The first crosses a side
    // line and returns level with that place. The second is beyond both lines and counts as over
    // the goal line, and the third crosses the other goal line; both restart at (470, 0).
    const std::vector<std::pair<QVector2D, QVector2D>> restarts{
        {{120, 320}, {120, 300}}, {{520, 320}, {470, 0}}, {{-520, 0}, {470, 0}}};
    for (const auto& [out, spot] : restarts) {
        Stage();
        GiveBall(Home(10), out);
        Task<> restart = Systems().openPlay.HandleOutOfBoundsAsync(out, {});
        // After 1.2 seconds the ball has been put down but not yet played, so its spot can be
        // read.
        Frames::Pass(1.2);
        EXPECT_EQ(sim.ball, spot);
        Frames::Await(std::move(restart));
        EXPECT_TRUE(!sim.isHomePossession && sim.awayTeam.Contains(sim.currentCarrier));
    }
}

TEST_F(MatchPlayTest, AFoulIsPunishedByWhereItHappens)
{
    const auto foulAt = [&](QVector2D place) {
        Stage();
        GiveBall(Home(10), place);
        sim.RunInMatch(Systems().foulSystem.HandleFoulAsync(Away(3), sim.ActionToken()));
        // Long enough for the ball to be placed, or, after a foul far from goal, for a quick free
        // kick to be taken.
        Frames::Pass(2.2);
    };
    const auto attackersInBox = [&] {
        return std::ranges::count_if(sim.homeTeam.players,
                                     [](auto* player) { return player->position.x() > Pitch::HalfW - 165; });
    };

    // The first two places lie close to the edge of the box: 345 brings a penalty from (390, 0),
    // while at 335 the ball stays where the foul was.
    foulAt({345, 170});
    EXPECT_EQ(sim.ball, QVector2D(390, 0));
    foulAt({335, 200});
    EXPECT_EQ(sim.ball, QVector2D(335, 200));
    // Near the goal the attackers move up before the kick.
    EXPECT_GE(attackersInBox(), 4);
    foulAt({0, 0});
    EXPECT_EQ(sim.lastPasser, Home(10));
    // One foul and not three, because foulAt stages a new match each time.
    EXPECT_EQ(sim.stats.away.fouls, 1);
}

TEST_F(MatchPlayTest, TheShortCarryRunsTowardsTheGoalThatIsAttacked)
{
    Stage();
    Systems().matchFlow.SwapHalves();
    GiveBall(Home(5), {0, 0});
    Frames::Await(Systems().tackleSystem.QuickDribbleAsync(Home(5), {}));
    // After the change of ends the user attacks to the left, so the run must lower x.
    EXPECT_LT(sim.ball.x(), -20);
}

TEST_F(MatchPlayTest, OnlyFreshOrdersToTeamMatesInRangeAreTaken)
{
    Stage();
    ManualInputController& input = ManualInputController::Ins();
    GiveBall(Home(5), {0, 0});
    // The limit for a pass is 300: player 6 stands exactly on it and may be chosen, while player 7
    // is one unit too far.
    Home(6)->position = Away(6)->position = {300, 0};
    Home(7)->position = {301, 0};
    // The three refusals differ: the carrier himself, an opponent, and a team-mate out of range.
    for (MatchVisualPlayer* refused : {Home(5), Away(6), Home(7)}) {
        input.OnTeammateClicked(refused);
        EXPECT_FALSE(input.ConsumePendingCommand());
    }

    input.OnTeammateClicked(Home(6));
    Frames::Pass(0.9);
    // Only 0.9 seconds after the last order, so the shot is ignored and the pass stays in place.
    input.OnShootButtonClicked();
    EXPECT_EQ(input.ConsumePendingCommand()->PassTarget, Home(6)) << "The second order came too soon";

    Frames::Pass(0.2);
    input.OnTeammateClicked(Home(6));
    // An order lasts about a second: it was still good after 0.9 seconds and has lapsed after 1.1.
    Frames::Pass(1.1);
    EXPECT_FALSE(input.ConsumePendingCommand()) << "Stale";

    input.OnShootButtonClicked();
    sim.WinBall(Away(6));
    EXPECT_FALSE(input.ConsumePendingCommand()) << "The ball was lost";
    EXPECT_FALSE(input.view.isShootOnCooldown) << "A shot that was never taken costs no wait";

    sim.WinBall(Home(5));
    // Keeps the next order from being refused for coming too soon after the last one.
    Frames::Pass(1);
    input.OnShootButtonClicked();
    EXPECT_EQ(input.ConsumePendingCommand()->ActionType, ManualActionType::Shoot);
    sim.simulationSpeed = 4;
    // Seven real seconds are the limit here: 6.8 are too few and 7.1 are enough. Counted in play
    // at speed 4, the wait would be over in less than two.
    Frames::Pass(6.8);
    input.OnShootButtonClicked();
    EXPECT_FALSE(input.ConsumePendingCommand()) << "The cooldown runs on real time";
    Frames::Pass(0.3);
    input.OnShootButtonClicked();
    EXPECT_EQ(input.ConsumePendingCommand()->ActionType, ManualActionType::Shoot);
}

TEST_F(MatchPlayTest, AShotIsTakenBeforeAChallengeAndIsNotOfferedInADuel)
{
    Stage();
    ManualInputController& input = ManualInputController::Ins();
    GiveBall(Home(9), {300, 0});
    // The opponent is close enough to challenge, so the order of the two checks within one step
    // decides what happens.
    Away(3)->position = {310, 0};
    input.OnShootButtonClicked();
    Frames::Await(Systems().openPlay.RunOpenPlayStep(sim.ActionToken()));
    EXPECT_EQ(sim.stats.home.shots, 1);
    EXPECT_EQ(sim.stats.away.tackles + sim.stats.away.fouls, 0);

    GiveBall(Home(9), {300, 0});
    Away(3)->position = {310, 0};
    Frames::Pass(1);
    Task<> duel = Systems().tackleSystem.PerformTackleAsync(Away(3), Home(9), sim.ActionToken());
    EXPECT_FALSE(input.CanAcceptInput());
    Frames::Await(std::move(duel));
    // The duel can go either way, and input opens again only if the user's side still has the
    // ball.
    EXPECT_EQ(input.CanAcceptInput(), sim.isHomePossession);
}

TEST_F(MatchPlayTest, APlayerWhoHasJustBeenBeatenSitsOutTheScrambleForThePass)
{
    Stage();
    const auto passesWonBy = [&](MatchVisualPlayer* beaten, bool isBeaten) {
        int won = 0;
        for (int pass = 0; pass < 40; ++pass) {
            sim.StopAllTeamPositionings();
            // Moves everyone far from the pass, so that the receiver and the one opponent placed
            // below are the only players near it.
            for (MatchVisualPlayer* player : sim.OnPitch())
                player->position = {-450, player->position.y()};
            GiveBall(Home(5), {0, 0});
            Home(6)->position = {200, 0};
            // He stands 4 off the line of the pass and about 10.8 from the receiver, since sqrt(10
            // * 10 + 4 * 4) = 10.8.
            beaten->position = {190, 4};
            if (isBeaten)
                Systems().tackleSystem.ApplyEvadeEffect(beaten, sim.ActionToken());
            Frames::Await(Systems().passSystem.ExecutePassAsync(Home(6), sim.ActionToken()));
            won += sim.currentCarrier == beaten;
        }
        return won;
    };
    // Shows that the place alone lets an opponent win the ball sometimes. Without this, the 0 for
    // the beaten player would prove nothing.
    EXPECT_GT(passesWonBy(Away(6), false), 0) << "He stands on the line and by the receiver";
    EXPECT_EQ(passesWonBy(Away(7), true), 0);
}

TEST_F(MatchPlayTest, NoShotIsWastedWhileTheBallIsDead)
{
    const ManualInputController& input = ManualInputController::Ins();
    Stage();
    // An opponent touches the ball last, so the user's side gets the goal kick and may give orders
    // once it is taken.
    GiveBall(Away(10), {-490, 100});
    sim.RunInMatch(Systems().openPlay.HandleOutOfBoundsAsync({-510, 100}, sim.ActionToken()));
    EXPECT_FALSE(input.CanAcceptInput()) << "Before a goal kick";
    Frames::Pass(4);
    EXPECT_TRUE(input.CanAcceptInput());

    sim.isHalftime = true;
    EXPECT_FALSE(input.CanAcceptInput()) << "In the break";
    sim.isHalftime = false;
    sim.RunInMatch(Systems().shootingSystem.GoalScoredAsync(sim.ActionToken()));
    EXPECT_FALSE(input.CanAcceptInput()) << "After a goal";
}

TEST_F(MatchPlayTest, TheDrawnBallLiesInTheNetAndRollsBackToTheCentre)
{
    Stage();
    const PitchFrame& frame = MatchVisualManager::Ins().view.frame;
    GiveBall(Home(10), {460, 0});
    sim.ball = {Pitch::HalfW, 20};
    sim.RunInMatch(Systems().shootingSystem.GoalScoredAsync(sim.ActionToken()));
    Frames::Pass(1);
    EXPECT_GT(frame.ballX, Pitch::HalfW + 10);

    float lastX = frame.ballX;
    EXPECT_TRUE(Frames::StepUntil([&] {
        // The exchange returns the previous position and stores the new one, so the difference is
        // one frame's movement to the left. A jump from the net to the centre would be more than
        // 460.
        EXPECT_LT(std::exchange(lastX, frame.ballX) - frame.ballX, 150);
        return frame.ballX < 1;
    }));
}

TEST_F(MatchPlayTest, EmojiAreSentOneAtATimeAndAnsweredOnlyByAnOpponentWhoIsToldTo)
{
    EmojiManager& emoji = EmojiManager::Ins();
    emoji.ShowPlayerEmoji(0);
    emoji.ShowPlayerEmoji(1);
    emoji.ActivePanel();
    // Number 0 shows picture 1, and the second request is ignored while the first is on display.
    EXPECT_EQ(emoji.view.home.picture, "emoji/1");
    EXPECT_FALSE(emoji.view.panel);

    const auto isAnswered = [&](bool opponentReplies) {
        for (int attempt = 0; attempt < 40 && emoji.view.away.picture.isEmpty(); ++attempt) {
            emoji.SetPlayer(opponentReplies);
            emoji.ShowPlayerEmoji(2);
            // Gives the last emoji time to disappear, as the next one would otherwise be refused.
            Frames::Pass(3.1);
        }
        return !emoji.view.away.picture.isEmpty();
    };
    // The silent case has to come first: the loop ends at once if the opponent already shows a
    // picture.
    EXPECT_FALSE(isAnswered(false));
    EXPECT_TRUE(isAnswered(true));
}
