/*
 * Plays live matches through the game's screens and checks what the player sees against the
 * simulator's own state. The fixture launches with a club, fixes the random seed and starts a
 * match with the user's team at home; a test then gets past the intro and taps through the match,
 * lets it run, skips it or stages a single routine. The tests share the simulator singleton behind
 * Sim(), so a reference taken from it shows the score, statistics and carrier as they stand at the
 * moment of reading. The figures of the result screen are looked up by their Persian row titles.
 */
#include "core/data/DataManager.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "match/realtime/MatchSystems.h"
#include "match/screens/MatchResultUI.h"
#include "support/Journey.h"
#include "support/LiveMatch.h"

#include <QQuickItem>

class LiveMatchJourney : public Journey {
protected:
    // The seed is set after the launch and right before the match is built, so random draws made
    // while launching do not change the match. The tests that want a beginner's match set
    // firstMatch back to 0 after this call.
    void StartMatch(bool isKnockout = false)
    {
        LaunchWithClub();
        DataManager::data->timers.firstMatch = 10;
        Random::Seed(3);
        LiveMatch::Start(LiveMatch::Between(LiveMatch::UserTeam(), LiveMatch::ComputerTeam(60), isKnockout));
    }

    /// The user's striker has the ball there, and the routine runs in place of what was going on.
    void Stage(QVector2D place, const std::function<Task<>(std::stop_token)>& routine)
    {
        // The token is read after ReplaceAction and the short wait, so the routine is not handed
        // one that belongs to the action it replaces.
        MatchSimulatorVisual& sim = Sim();
        sim.currentState = SimulationState::Idle;
        sim.ReplaceAction();
        Wait(0.1);
        sim.WinBall(sim.homeTeam.players.back());
        // WinBall comes first because currentCarrier has to be the striker by now. The chained
        // assignment then puts him and the ball on the same spot.
        sim.ball = sim.currentCarrier->position = place;
        // The callers' lambdas are plain functions that return a system's task and not coroutines,
        // so the task does not run on captures of a std::function that is gone once Stage has
        // returned.
        sim.RunInMatch(routine(sim.ActionToken()));
    }

    static MatchSimulatorVisual& Sim() { return MatchSimulatorVisual::Ins(); }
};

TEST_F(LiveMatchJourney, TheUserPassesShootsHurriesAndSkips)
{
    StartMatch();
    MatchSimulatorVisual& sim = Sim();
    // The opponents stand still in their half, and the carrier dribbles until he is told otherwise.
    for (const MatchVisualPlayer* opponent : sim.awayTeam.players)
        sim.awayTeam.positioning.ExcludePlayer(opponent);
    // Without tackles and without passes of the carrier's own choice, a change of carrier can be
    // put down to the tap on the badge.
    sim.baseTackleInitiationRange = 0;
    sim.passProbabilityMultiplier = 0;
    LiveMatch::SkipIntro(*this);

    MatchVisualPlayer* keeper = sim.homeTeam.goalkeeper;
    // The keeper leaves the positioning before he is moved, or it would pull him back to his
    // place. He then stands 200 units behind the ball at the same height, a clear target for the
    // pass back.
    sim.homeTeam.positioning.ExcludePlayer(keeper);
    keeper->position = sim.ball - QVector2D(200, 0);
    Wait(0.1);
    Tap("badge0");
    WaitUntil([&] { return sim.currentCarrier == keeper; }, "the pass back", 2);

    Wait(1);
    Tap("shoot");
    WaitUntil([&] { return sim.stats.home.shots == 1; }, "the shot", 2);

    Tap("speed");
    See("×2");
    EXPECT_EQ(sim.simulationSpeed, 2);
    Tap("emoji");
    Screenshot("match-emoji");
    Tap("emojiItem", 2);
    See("sentEmoji");
    Screenshot("match-emoji-sent");
    // Back must not leave a match that is still being played.
    PressBack();
    EXPECT_TRUE(Sees("match"));

    Tap("skipMatch");
    See("پایان بازی");
    See("matchResult");
    // The goals depend on how the skip settles the match, so the screen is compared with the
    // match's own result and not with fixed numbers.
    EXPECT_EQ(TextOf("homeSide/goals"), QString::number(sim.match->HomeGoal));
    EXPECT_EQ(TextOf("awaySide/goals"), QString::number(sim.match->AwayGoal));
    LiveMatch::CloseResult(*this);
    EXPECT_TRUE(sim.match->IsEnded);
    EXPECT_FALSE(Sees("match"));
}

TEST_F(LiveMatchJourney, AWholeMatchIsWatchedFromTheIntro)
{
    StartMatch();
    // The user's side goes by the name that the user gave the club, as in the tables.
    const QString club = DataManager::data->team.teamName;
    // The delays add up: the card is looked for about 4 seconds in, should be gone after about 5,
    // and the whole intro after about 6.
    Screenshot("match-intro-1", 1.6);
    Screenshot("match-intro-2", 2.4);
    See("matchCard");
    EXPECT_EQ(TextOf("introHome/teamName"), club);
    Screenshot("match-intro-3", 1);
    SeeNo("matchCard");
    Screenshot("match-intro-4", 1);
    SeeNo("matchIntro");
    EXPECT_EQ(TextOf("homeSide/teamName"), club);
    Screenshot("match-kick-off");
    for (int shot = 1; shot <= 4; ++shot)
        Screenshot(QString("match-play-%1").arg(shot), 3);

    Tap("speed");
    Tap("speed");
    See("پایان نیمه", 120);
    // The clock has to stand at exactly 45:00 in the break, and at 90:00 after the end, with no
    // seconds run over.
    EXPECT_EQ(TextOf("clock"), "45:00");
    Screenshot("match-break");
    See("پایان بازی", 120);
    EXPECT_EQ(TextOf("clock"), "90:00");
    See("continue");
    EXPECT_EQ(TextOf("matchResult/homeSide/teamName"), club);
    Screenshot("match-result");
    LiveMatch::CloseResult(*this);
}

TEST_F(LiveMatchJourney, ASkipCountsWhatTheRestOfTheMatchSettledAndEveryRedCardWorn)
{
    // StartMatch sets firstMatch to 10, so the zero below has to come after the call.
    StartMatch();
    // A beginner's match: the rest of it is sure to settle goals.
    DataManager::data->timers.firstMatch = 0;
    LiveMatch::SkipIntro(*this);
    MatchSimulatorVisual& sim = Sim();

    // A second booking: he wears the red card at once, while his walk off is cut short by the skip.
    MatchVisualPlayer* defender = sim.awayTeam.players[2];
    for (int booking = 0; booking < 2; ++booking)
        sim.RunInMatch(sim.systems->foulSystem.BookAsync(defender));
    // Nothing waits between the bookings and this check, so BookAsync has to mark the player
    // before it first suspends.
    ASSERT_TRUE(defender->isSentOff);
    Tap("skipMatch");
    See("matchResult");
    Screenshot("match-result-skipped");

    // With no goals the comparison of shots with goals would pass on zeros and prove nothing for
    // the user's side.
    ASSERT_GT(sim.score.home, 0);
    for (const bool isHome : {true, false}) {
        const SideStatistics& side = sim.stats.Of(isHome);
        // A side that ends with 2 goals needs at least 2 shots on target, and at least as many
        // shots in all. A skip that added goals but no shots would fail here.
        EXPECT_GE(side.shotsOnTarget, sim.score.Of(isHome));
        EXPECT_GE(side.shots, side.shotsOnTarget);
    }
    // Comparing the count with the players who wear a red card catches both a card counted but not
    // worn and one worn but not counted. The second yellow stays in the yellow count beside its
    // red: two bookings make 2 yellows.
    EXPECT_EQ(sim.stats.away.redCards, std::ranges::count(sim.awayTeam.players, true, &MatchVisualPlayer::isSentOff));
    EXPECT_EQ(sim.stats.away.yellowCards, 2);
    LiveMatch::CloseResult(*this);
}

TEST_F(LiveMatchJourney, TheConfettiOfAWinNeverLiesOverAFigure)
{
    constexpr double ConfettiSeconds = 3;
    StartMatch();
    DataManager::data->timers.firstMatch = 0;
    LiveMatch::SkipIntro(*this);
    Tap("skipMatch");
    See("matchResult");
    // The confetti belongs to a win, so without one there is nothing to watch and the test stops
    // here.
    ASSERT_GT(MatchResultUI::Ins().view.userMargin, 0);
    Screenshot("match-result-won", 0.6);

    const Controls::Scraps scraps = WatchConfetti("matchResult", ConfettiSeconds);
    // Some scraps must have been seen, or the zero below would also hold for a screen without
    // confetti.
    EXPECT_GT(scraps.shown, 0);
    EXPECT_EQ(scraps.overFigures, 0);
}

TEST_F(LiveMatchJourney, ASkipAtKickOffReadsLikeAWholeMatch)
{
    StartMatch();
    LiveMatch::SkipIntro(*this);
    const MatchStatistics& played = Sim().stats;
    // At the first pass the sums are 1 attempted and 0 completed. Skipping at that moment is the
    // hard case, because play so far offers hardly any figures and a poor accuracy.
    const auto passInFlight = [&] {
        return played.home.passesAttempted + played.away.passesAttempted >
               played.home.passesCompleted + played.away.passesCompleted;
    };
    WaitUntil(passInFlight, "the first pass", 10);
    Tap("skipMatch");
    See("continue");
    Screenshot("match-result-skipped-at-kick-off");

    // A title without a row gives two empty strings, which toInt turns into 0, so a missing row
    // fails the lower bounds below instead of crashing.
    const auto figures = [](const QString& title) {
        const MatchResultRow* row = FindBy(MatchResultUI::Ins().view.rows, &MatchResultRow::title, title);
        return row ? std::pair(row->home, row->away) : std::pair<QString, QString>();
    };
    EXPECT_EQ(figures("مالکیت توپ"), std::pair(QString("50٪"), QString("50٪")));
    const auto [homePasses, awayPasses] = figures("پاس");
    const auto [homeAccuracy, awayAccuracy] = figures("دقت پاس");
    for (const auto& [passes, accuracy] : {std::pair(homePasses, homeAccuracy), std::pair(awayPasses, awayAccuracy)}) {
        SCOPED_TRACE("passes " + passes.toStdString() + ", accuracy " + accuracy.toStdString());
        // From a text such as 18/24, section takes the 24 after the slash. For the accuracy,
        // chopped drops the percent sign at the end.
        EXPECT_GE(passes.section('/', 1).toInt(), 20);
        EXPECT_GE(accuracy.chopped(1).toInt(), 75);
    }
    // An ordinary match's 9 tackles and 3.3 fouls, and a foul for each offence that was booked: each yellow and each
    // straight red. A second yellow is one offence that shows as a yellow and a red. Only the user's side is booked
    // by the rest of play, and his club is new, so a player with two yellows got them both in this match.
    const auto [homeTackles, awayTackles] = figures("تکل");
    const auto [homeFouls, awayFouls] = figures("خطا");
    const auto [homeYellows, awayYellows] = figures("کارت زرد");
    const auto [homeReds, awayReds] = figures("کارت قرمز");
    const auto secondYellows = std::ranges::count_if(DataManager::data->squad.players,
                                                     [](const PlayerPtr& player) { return player->yellowCard == 2; });
    EXPECT_GE(std::min(homeTackles.toInt(), awayTackles.toInt()), 4);
    EXPECT_GE(std::min(homeFouls.toInt(), awayFouls.toInt()), 1);
    // One player with two yellows shows 2 yellows and 1 red for 2 offences: 2 + 1 - 1 = 2 fouls at
    // least.
    EXPECT_GE(homeFouls.toInt(), homeYellows.toInt() + homeReds.toInt() - secondYellows);
    EXPECT_GE(awayFouls.toInt(), awayYellows.toInt() + awayReds.toInt());

    // A shot on target is a goal or a save, each keeper makes at least one of an ordinary match's 1.25 saves, and a
    // corner comes from a save.
    const auto [homeShots, awayShots] = figures("شوت");
    const auto [homeOnTarget, awayOnTarget] = figures("شوت در چارچوب");
    const auto [homeSaves, awaySaves] = figures("مهار");
    const auto [homeCorners, awayCorners] = figures("کرنر");
    // Each attack is paired with the saves of the other side, since it is the opposing keeper who
    // stops its shots.
    const struct {
        QString shots, onTarget, otherSaves, corners;
        int goals;
    } attacks[] = {{homeShots, homeOnTarget, awaySaves, homeCorners, Sim().score.home},
                   {awayShots, awayOnTarget, homeSaves, awayCorners, Sim().score.away}};
    for (const auto& attack : attacks) {
        // The goals go in through a call of their own because the arg overload for several values
        // takes strings only.
        SCOPED_TRACE(QString("%1 shots, %2 on target, %3 goals, %4 saved, %5 corners")
                         .arg(attack.shots, attack.onTarget)
                         .arg(attack.goals)
                         .arg(attack.otherSaves, attack.corners)
                         .toStdString());
        EXPECT_GE(attack.shots.toInt(), attack.onTarget.toInt());
        // With 3 goals and 2 saves by the other keeper, exactly 5 shots have to be on target, and
        // at most 2 corners can follow.
        EXPECT_EQ(attack.onTarget.toInt(), attack.goals + attack.otherSaves.toInt());
        EXPECT_GE(attack.otherSaves.toInt(), 1);
        EXPECT_LE(attack.corners.toInt(), attack.otherSaves.toInt());
    }
    LiveMatch::CloseResult(*this);
}

TEST_F(LiveMatchJourney, SetPiecesCardsAndGoalsAreShown)
{
    // A knockout match cannot end level, which is what leads to the shootout at the end of this
    // test.
    StartMatch(true);
    LiveMatch::SkipIntro(*this);
    Wait(4);
    MatchSimulatorVisual& sim = Sim();
    MatchSystems& systems = *sim.systems;

    Stage({400, 60}, [&](auto token) { return systems.setPieceSystem.ExecuteCornerAsync({500, 300}, token); });
    Screenshot("match-corner", 2.4);
    EXPECT_EQ(TextOf("stage"), "کرنر");

    MatchVisualPlayer* defender = sim.awayTeam.players[2];
    Stage({400, 60}, [&](auto token) { return systems.penaltySystem.ExecutePenaltyAsync(token); });
    // The booking runs while the penalty is still under way, so both are on the screen together.
    sim.RunInMatch(systems.foulSystem.BookAsync(defender));
    See(defender->PlayerData->name_fa);
    Screenshot("match-penalty", 1.2);

    // Play goes on during the earlier waits and may have changed the score, so the goal is checked
    // as one more than the score just before it.
    const int goals = sim.score.home;
    Stage({400, 60}, [&](auto token) { return systems.shootingSystem.GoalScoredAsync(token); });
    See("goal");
    Screenshot("match-goal", 0.8);
    EXPECT_EQ(TextOf("homeSide/goals"), QString::number(goals + 1));
    // Skipping is switched off while the goal is being shown.
    EXPECT_FALSE(Find("skipMatch")->property("enabled").toBool());
    SeeNo("goal");
    Screenshot("match-scorer");

    // Levelled after the staged goal, which would otherwise break the tie again. A half of 0.02
    // minutes is 1.2 seconds, so normal and extra time run out quickly and the shootout follows.
    sim.score.away = sim.score.home;
    sim.configuredHalfDurationMinutes = sim.configuredExtraHalfDurationMinutes = 0.02f;
    See("ضربات پنالتی", 60);
    Screenshot("match-shootout", 3);
    Tap("skipMatch");
    LiveMatch::CloseResult(*this);
    // A skip in the middle of the shootout still has to settle a winner.
    EXPECT_FALSE(sim.match->IsDraw());
}

TEST_F(LiveMatchJourney, AShotEndsInTheKeepersHandsOrInTheNet)
{
    StartMatch();
    LiveMatch::SkipIntro(*this);
    MatchSimulatorVisual& sim = Sim();
    MatchSystems& systems = *sim.systems;
    bool hasSave = false;
    bool hasGoal = false;
    // Chance decides how a shot ends, so up to 40 are taken until both a save and a goal have been
    // seen. A shot that ends in another stoppage sets neither flag and the next one is tried.
    for (int shot = 0; shot < 40 && !(hasSave && hasGoal); ++shot) {
        const int goals = sim.score.home;
        // From inside the penalty area, where most shots are taken.
        Stage({420, 60}, [&](auto token) { return systems.shootingSystem.HandleShotAsync(sim.currentCarrier, token); });
        const auto isOver = [&] { return sim.score.home > goals || sim.stoppage != Stoppage::None; };
        WaitUntil(isOver, "the end of the shot", 3);
        // The exchange runs only when the stoppage is a save. It sets the flag and returns the old
        // value, so the first save is checked and captured while later ones pass by.
        if (sim.stoppage == Stoppage::Save && !std::exchange(hasSave, true)) {
            EXPECT_EQ(sim.currentCarrier, sim.awayTeam.goalkeeper);
            Screenshot("match-save", 0.2);
        } else if (sim.score.home > goals && !std::exchange(hasGoal, true)) {
            Screenshot("match-goal-in-the-net", 0.3);
        }
    }
    EXPECT_TRUE(hasSave && hasGoal);
}
