/*
 * Plays matches without any display and checks the scores, cards, squad changes and chance numbers
 * that come out. Statistical tests play thousands of matches with seeded random numbers and allow
 * a margin. Exact tests pass in a scripted source of numbers, which turns a range into its lowest
 * or highest value and makes the results predictable. The tests of whole matches share one fixture
 * that loads the sample world, while those of single calculations need no world at all.
 */
#include "club/gameplan/FormationManager.h"
#include "club/gameplan/TacticManager.h"
#include "club/staff/StaffCatalogue.h"
#include "core/data/DataManager.h"
#include "match/headless/MatchSimulatorEngine.h"
#include "match/headless/MatchSimulatorSyncUserSquad.h"
#include "support/SampleCompetitions.h"
#include "support/SampleWorld.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

const QString Azadegan = "Iran_Azadegan";

/// Draws the lowest or the highest number of each range, and the given fractions over and over.
class ScriptedRandom : public IRandomProvider {
public:
    // The default fraction of 0 passes any check for being below a positive chance, so each chance
    // becomes a goal. The list must not be empty, because its size is the divisor in NextFloat.
    explicit ScriptedRandom(bool isHigh, std::vector<float> fractions = {0})
        : _isHigh(isHigh), _fractions(std::move(fractions))
    {
    }

    // The upper bound is exclusive, so the highest draw is max - 1. For an empty range such as 3
    // to 3 the outer std::max returns 3 instead of 2.
    int Next(int min, int max) override { return _isHigh ? std::max(min, max - 1) : min; }
    float NextFloat() override { return _fractions[_drawn++ % _fractions.size()]; }

private:
    bool _isHigh;
    std::vector<float> _fractions;
    std::size_t _drawn = 0;
};

// The named coach is in no catalogue that these tests fill, which keeps a coach's boost out of the
// expected numbers.
CompetitionTeamShell Side(int overall, FormationType formation = FormationType::B_442,
                          TacticType tactic = TacticType::Pressing)
{
    return {.Overall = overall, .FormationType = formation, .TacticType = tactic, .HeadCoach = "nobody"};
}

struct Results {
    double goals = 0;
    double homeGoals = 0;
    double draws = 0;
    double homeWins = 0;
};

/// Averages over many plays of the league's first fixture, with random formations and tactics and no coaches.
Results PlayOften(const Competition& league, int plays)
{
    Results mean;
    for (int play = 0; play < plays; ++play) {
        for (const auto& team : league.Teams) {
            team->FormationType = FormationManager::GetRandomFormation();
            team->TacticType = TacticManager::GetRandomTactic();
            team->HeadCoach = "nobody";
        }
        // Each play works on a copy, so the league's own fixture stays unplayed and the next round
        // starts from the same state.
        CompactMatchData match = *league.Matches[0];
        MatchSimulatorEngine().Simulate(league, match, 0, true);
        // Adding each play's share yields the mean without a last division. The factor 1.0 is
        // needed: 3 goals in 10,000 plays add 0.0003, where whole numbers would add 0.
        mean.goals += 1.0 * (match.HomeGoal + match.AwayGoal) / plays;
        mean.homeGoals += 1.0 * match.HomeGoal / plays;
        mean.draws += 1.0 * match.IsDraw() / plays;
        mean.homeWins += 1.0 * match.IsHomeWin() / plays;
    }
    return mean;
}

class HeadlessMatch : public testing::Test {
protected:
    HeadlessMatch()
    {
        SampleWorld::Load();
        // Seeding after the load starts each test at the same point of the random sequence,
        // whatever the load has drawn.
        Random::Seed(6);
    }

    /// The user is at home in the first fixture.
    static LeagueCompetition UserLeague()
    {
        return {SampleWorld::TeamsWithUser(Azadegan, 2), LeagueType::Iran_Azadegan, DateTime{}};
    }
};

TEST_F(HeadlessMatch, EqualSidesScoreAndDrawLikeFootballAndAStrongerOneWinsMost)
{
    const auto league = SampleCompetitions::League(2);
    const Results equal = PlayOften(*league, 10'000);
    // The margins are wide against chance. For the draws, the standard error over 10,000 plays is
    // about sqrt(0.27 * 0.73 / 10000) = 0.0044, so 0.02 is more than four times that.
    EXPECT_NEAR(equal.goals, 2.55, 0.08);
    EXPECT_NEAR(equal.draws, 0.27, 0.02);
    EXPECT_NEAR(equal.homeGoals, equal.goals / 2, 0.04);

    // PlayOften overwrites formation, tactic and coach but leaves Overall alone, so the lead of 10
    // holds for all 2000 plays.
    league->Teams[0]->Overall += 10;
    EXPECT_GT(PlayOften(*league, 2000).homeWins, 0.5);
}

TEST_F(HeadlessMatch, ATieTakenOverAtAnyMinuteEndsWithAWinnerAndALeagueMatchMayStayLevel)
{
    const auto cup = SampleCompetitions::Cup(2);
    int shootouts = 0;
    for (int play = 0; play < 4000; ++play) {
        CompactMatchData tie = *cup->Matches[0];
        tie.HomeGoal = tie.AwayGoal = 1;
        // Runs through the minutes 85 to 129, which covers the end of main time, extra time and a
        // start after its end. Each minute comes up at least 88 times in 4000 plays.
        const int minute = 85 + play % 45;
        const HeadlessPlay played = MatchSimulatorEngine().Simulate(*cup, tie, minute, false);
        const Tally endOfPlay = played.score;
        ASSERT_TRUE(tie.IsEnded && !tie.IsDraw());
        // Only a goal in what is left of main time, which lasts 98 minutes at most, keeps the tie from extra time.
        ASSERT_TRUE(played.wentToExtraTime || (minute < 98 && endOfPlay.home != endOfPlay.away));
        // Play keeps the goals that it began with, and a tie that it leaves level is stored with the shoot-out's.
        ASSERT_GE(std::min(endOfPlay.home, endOfPlay.away), 1);
        if (endOfPlay.home != endOfPlay.away)
            ASSERT_EQ(endOfPlay, (Tally{tie.HomeGoal, tie.AwayGoal}));
        shootouts += endOfPlay.home == endOfPlay.away;
    }
    // Without this check the loop could pass with no tie ever reaching penalties.
    EXPECT_GT(shootouts, 0);

    for (const auto& competition : Competitions{SampleCompetitions::League(2), SampleCompetitions::Tournament()}) {
        CompactMatchData& match = *competition->Matches[0];
        match.HomeGoal = match.AwayGoal = 2;
        // Minute 98 leaves nothing of main time to play, so 2-2 must come back unchanged and be
        // accepted as a final score.
        MatchSimulatorEngine().Simulate(*competition, match, 98, false);
        EXPECT_TRUE(match.IsEnded && match.HomeGoal == 2 && match.AwayGoal == 2);
    }
}

TEST_F(HeadlessMatch, EveryScoreThatItGivesIsOneThatItCanEndWithAndNoMore)
{
    // The strongest side against the weakest, each chance scored: as many goals as a side can have.
    const auto league = SampleCompetitions::League(2);
    league->Teams[0]->Overall = 110;
    league->Teams[1]->Overall = 46;
    // The highest whole numbers give the most chances, and the fraction 0 scores each of them.
    ScriptedRandom everyChanceScores(true);
    CompactMatchData rout = *league->Matches[0];
    MatchSimulatorEngine(everyChanceScores).Simulate(*league, rout, 0, true);
    EXPECT_EQ(rout.HomeGoal, ChanceCalculator::MostChances);
    EXPECT_TRUE(MatchSimulatorEngine::CanEndWith({rout.HomeGoal, rout.AwayGoal}, false));
    EXPECT_FALSE(MatchSimulatorEngine::CanEndWith({rout.HomeGoal + 1, rout.AwayGoal}, false));

    // Two such sides level in a tie, through extra time and every round of penalties.
    const auto cup = SampleCompetitions::Cup(2);
    CompactMatchData shootout = *cup->Matches[0];
    MatchSimulatorEngine(everyChanceScores).Simulate(*cup, shootout, 0, true);
    // No kick misses, so no round can separate the sides. The result is the upper limit of a
    // shoot-out, with a single goal between them.
    EXPECT_EQ((Tally{shootout.HomeGoal, shootout.AwayGoal}), (Tally{MostShootoutGoals, MostShootoutGoals - 1}));
    EXPECT_TRUE(MatchSimulatorEngine::CanEndWith({shootout.HomeGoal, shootout.AwayGoal}, true));

    for (const auto& competition : Competitions{league, cup}) {
        competition->Teams[0]->Overall = 70;
        competition->Teams[1]->Overall = 70;
        for (int play = 0; play < 2000; ++play) {
            CompactMatchData match = *competition->Matches[0];
            MatchSimulatorEngine().Simulate(*competition, match, 0, true);
            // The second argument is true for the cup alone, since only there must the score have
            // a winner.
            ASSERT_TRUE(MatchSimulatorEngine::CanEndWith({match.HomeGoal, match.AwayGoal}, competition == cup));
        }
    }

    const int most = ChanceCalculator::MostChances;
    const int extra = MatchSimulatorEngine::MostExtraTimeChances;
    // Going past the most goals of main time takes extra time, and that takes a level score first.
    // So most + extra against most - 1 is impossible: the sides were level at most - 1 at best,
    // and the leader would need extra + 1 more goals.
    const std::pair<Tally, bool> impossible[] = {
        {{most + 1, 0}, false},           {{0, most + 1}, true}, {{1, 1}, true},
        {{most + extra, most - 1}, true}, {{-1, 0}, false},
    };
    for (const auto& [score, needsWinner] : impossible)
        EXPECT_FALSE(MatchSimulatorEngine::CanEndWith(score, needsWinner)) << score.home << "-" << score.away;
    // The limit itself is possible: level at the most goals of main time, then each extra chance
    // scored by one side.
    EXPECT_TRUE(MatchSimulatorEngine::CanEndWith({most + extra, most}, true));
    EXPECT_TRUE(MatchSimulatorEngine::CanEndWith({0, 0}, false));
}

TEST_F(HeadlessMatch, ASeasonsScorersAndTheUsersSquadAddUpToItsScores)
{
    LeagueCompetition league(SampleWorld::TeamsWithUser(Azadegan, 8), LeagueType::Iran_Azadegan, DateTime{});
    SampleWorld::Play(league, league.TotalRounds);

    EXPECT_TRUE(league.IsFinished);
    // Goals are kept twice, per player and in the standings, and the two must agree for each team.
    for (const auto& [team, stats] : league.GetStandings())
        EXPECT_EQ(Sum(team->CachedPlayers, &CachedPlayer::Goals), stats.GoalScored);
    EXPECT_EQ(Sum(league.GetTopAssistProviders(), &AssistProvider::TotalAssists),
              Sum(league.Matches, [](const auto& match) { return match->HomeAssists + match->AwayAssists; }));
    const std::vector<PlayerPtr>& squad = DataManager::data->squad.players;
    EXPECT_EQ(Sum(squad, &Player::totalGoal), league.GetTeamStats(league.Teams[0]->TeamUniqueId).GoalScored);
    // Eleven appearances a round means that the starters are counted and the bench is not.
    EXPECT_EQ(Sum(squad, &Player::totalMatch), 11 * league.TotalRounds);
}

TEST_F(HeadlessMatch, OnlyTheUsersFirstSixMatchesLeanTheirWay)
{
    const LeagueCompetition league = UserLeague();
    league.Teams[1]->HeadCoach = "nobody";
    const auto chances = [&](int matchesPlayed) {
        DataManager::data->timers.firstMatch = matchesPlayed;
        // The second fixture is read through the user's own goals and goals conceded, so the check
        // does not depend on which side they play.
        CompactMatchData match = *league.Matches[1];
        // The lowest whole numbers go with the fraction 0 here, so the score equals the smallest
        // number of chances for each side.
        ScriptedRandom everyChanceScores(false);
        MatchSimulatorEngine(everyChanceScores).Simulate(league, match, 0, false);
        return Tally{match.PlayerGoal(), match.PlayerGoalRecived()};
    };

    // Each match already played takes five chances from the user and gives the opponent one: after
    // four, 45 - 4 * 5 = 25 and 5 + 4 = 9, and after five, 20 and 10.
    EXPECT_EQ(chances(0), (Tally{45, 5}));
    EXPECT_EQ(chances(4), (Tally{25, 9}));
    EXPECT_EQ(chances(5), (Tally{20, 10}));
    EXPECT_LT(chances(6).home, 20);
}

TEST_F(HeadlessMatch, ASecondYellowCountsAsAYellowAndARedOnTheUsersSideAlone)
{
    // With a squad of one, both yellow cards must fall on the same man, which makes the second one
    // certain to be his second.
    DataManager::data->squad.players = {DataManager::data->squad.OnBoardPlayers()[0]};
    const LeagueCompetition league = UserLeague();
    CompactMatchData& match = *league.Matches[0];
    std::vector<int> secondYellows;
    for (const auto& team : league.Teams) {
        HeadlessSide side(*team, match);
        side.HandleYellowCard();
        side.HandleYellowCard();
        secondYellows.push_back(side.SecondYellows());
    }

    // The user's side shows two yellows and a red, while the two cards given to the computer's
    // side leave no trace in the match.
    EXPECT_THAT((std::array{match.HomeYellowCards, match.HomeRedCards, match.AwayYellowCards, match.AwayRedCards}),
                ElementsAre(2, 1, 0, 0));
    EXPECT_THAT(secondYellows, ElementsAre(1, 0));
    EXPECT_GT(DataManager::data->squad.players[0]->redCard, 0);
}

TEST_F(HeadlessMatch, TheShellFollowsTheSquadAndAnInjuredStarterSitsTheMatchOut)
{
    const LeagueCompetition league = UserLeague();
    CompetitionTeamShell& user = *league.Teams[0];
    Squad& squad = DataManager::data->squad;
    const PlayerPtr injured = squad.OnBoardPlayers()[5];
    const PlayerPtr replaced = squad.OnBenchPlayers().back();
    // Changing the uid makes the bench player a newcomer. The shell still knows the old uid, which
    // the next sync has to drop in favour of 7.
    const std::int64_t soldUid = std::exchange(replaced->uid, 7);
    injured->injury = 2;
    // This goal is in the shell before the sync, so it shows whether rebuilding the player list
    // keeps what was scored.
    user.Goal(injured->uid);
    DataManager::data->team.tacticType = TacticType::Cross;

    MatchSimulatorSyncUserSquad::InitializeTeam(*league.Teams[1], user);
    EXPECT_FALSE(injured->IsOnBoard());
    EXPECT_EQ(user.GetPlayer(soldUid), nullptr);
    EXPECT_EQ(user.CachedPlayers.back().Uid, 7);
    EXPECT_EQ(user.GetPlayer(injured->uid)->Goals, 1);
    EXPECT_EQ(user.TacticType, TacticType::Cross);

    MatchSimulatorSyncUserSquad::FinishMatch(*league.Teams[1], user, *league.Matches[1]);
    // After the match he is back in position 5, his injury has gone from 2 to 1, and no appearance
    // was counted for him.
    EXPECT_THAT((std::array{injured->formationPosition, injured->injury, injured->totalMatch}), ElementsAre(5, 1, 0));
}

TEST_F(HeadlessMatch, AComputerTeamWithoutACoachGetsTheOneOfItsStrength)
{
    StaffCatalogue::Headcoaches = {{.boostOverall = {1, 1, 1, 1}, .tactic = "Bus", .special = "None"},
                                   {.boostOverall = {2, 3, 3, 3}, .tactic = "Pressing", .special = "Motivator"}};
    ScriptedRandom high(true);

    // The HeadCoach is left empty, so one is chosen by strength. At 60 the gain is the first
    // coach's boost of 1. At 106 it is 5, more than the second coach's highest boost of 3, so the
    // boost is not all that he adds.
    EXPECT_EQ(ChanceCalculator(high).GetEffectiveOverall({.Overall = 60, .TacticType = TacticType::Pressing}), 61);
    EXPECT_EQ(ChanceCalculator(high).GetEffectiveOverall({.Overall = 106, .TacticType = TacticType::Pressing}), 111);
}

TEST(ChanceCalculator, WeighsStrengthFormationAndTactic)
{
    using enum FormationType;
    using enum TacticType;
    // Each case gives the chances for the lowest and the highest draw, and the share that is
    // scored. The third and fourth mirror each other: attacking choices give 16 to 22 chances at
    // 0.085, defensive ones 12 to 18 at 0.05. A side of 46 against 106 gets 3 with either draw.
    const struct {
        CompetitionTeamShell attacking, defending;
        int fewest, most;
        float rate;
    } cases[] = {
        {Side(80), Side(80), 17, 25, 0.065f},
        {Side(46), Side(106), 3, 3, 0.015f},
        {Side(50, B_442A, HeavyAttack), Side(50, B_442D, Bus), 16, 22, 0.085f},
        {Side(50, B_442D, Bus), Side(50, B_442A, HeavyAttack), 12, 18, 0.05f},
        {Side(56, B_442A, Cross), Side(46), 14, 27, 0.08f},
        {Side(200), Side(46), 20, 28, 0.18f},
    };
    ScriptedRandom low(false);
    ScriptedRandom high(true);
    for (const auto& [attacking, defending, fewest, most, rate] : cases) {
        EXPECT_EQ(ChanceCalculator(low).CalculateGoalChances(attacking, defending), fewest);
        EXPECT_EQ(ChanceCalculator(high).CalculateGoalChances(attacking, defending), most);
        EXPECT_FLOAT_EQ(ChanceCalculator(low).GetGoalConversionRate(attacking, defending), rate);
    }
}

TEST(HeadlessShootout, StopsAsSoonAsItIsDecided)
{
    const auto play = [](std::vector<float> kicks) {
        ScriptedRandom random(false, std::move(kicks));
        return PlayHeadlessShootout(random);
    };
    // The two values lie just below and just above the chance of scoring a kick, so a small change
    // to that chance shows up here.
    constexpr float Goal = 0.71f;
    constexpr float Miss = 0.73f;

    // After three rounds it is 3-0 with two kicks left for the other side, which can reach 2 at
    // most.
    EXPECT_EQ(play({Goal, Miss}), (Tally{3, 0}));
    // After three rounds it is 3-1, and two more goals could still level it. The fourth round
    // makes it 4-2 with one left. The side that is behind still takes its kick in that round, or
    // the score would be 4-1.
    EXPECT_EQ(play({Goal, Goal, Goal, Miss, Goal, Miss}), (Tally{4, 2}));
    EXPECT_EQ(play({Goal, Goal, Goal, Goal, Goal, Goal, Goal, Goal, Goal, Goal, Miss, Goal}), (Tally{5, 6}));
    // No kick misses, so nothing but a limit on the rounds can end this one.
    EXPECT_EQ(play({Goal}), (Tally{20, 21}));
}

TEST(EventMinuteGenerator, SpreadsTheEventsAndReturnsWhenTheyOutnumberTheMinutesLeft)
{
    ScriptedRandom random(false, {0.5f});
    const EventMinuteGenerator generator(random);

    // Three events split 90 minutes into parts of 30, and the fraction 0.5 picks the middle of
    // each: 15, 45 and 75.
    EXPECT_THAT(generator.Generate(3, 0, 90), ElementsAre(15, 45, 75));
    // Four events do not fit into the minutes 88, 89 and 90, so the last minute is used twice.
    EXPECT_THAT(generator.Generate(4, 88, 90), ElementsAre(88, 89, 90, 90));
    // A start later than the end must not hang or go backwards: both events get the starting
    // minute.
    EXPECT_THAT(generator.Generate(2, 105, 90), ElementsAre(105, 105));
}

} // namespace
