/*
 * Plays small leagues, cups and tournaments from SampleCompetitions and checks the fixtures,
 * tables and winners they produce. Most tests build a competition, end fixtures one at a time with
 * End or together with EndOpenMatches or PlayOut, then read the outcome back as short strings of
 * team ids. Knockout rounds do not exist until TryAdvance adds them, so its return value and the
 * order of calls around it are part of what is checked. The draw comes from a seed, which keeps
 * the expected pairings stable.
 */
#include "engine/base/Lists.h"
#include "engine/base/SeededRandom.h"
#include "season/competitions/CompetitionHelper.h"
#include "season/competitions/KnockoutHelper.h"
#include "support/SampleCompetitions.h"

#include <gmock/gmock.h>

using namespace SampleCompetitions;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Adding up the ids joins them, so a table led by D reads "DACB". Callers that pick a place by
// character position rely on ids of one letter.
QString Order(const std::vector<StandingEntry>& table)
{
    return Sum(table, [](const StandingEntry& entry) { return entry.Team->TeamUniqueId; });
}

QString LabelOf(const std::shared_ptr<Competition>& competition, int index)
{
    return CompetitionHelper::GetSubTypeName({competition, competition->Matches.at(index), index});
}

TEST(League, FollowsTheCircleMethodWeekByWeek)
{
    const auto league = League(4);

    // Four teams give six rounds of two fixtures. The second half repeats the first with the
    // grounds swapped: A-B D-C returns as B-A C-D in round four. With a week between rounds, the
    // sixth starts 5 * 7 = 35 days after the first.
    EXPECT_EQ(Pairs(league->Matches), "A-B D-C C-A B-D A-D C-B B-A C-D A-C D-B D-A B-C");
    EXPECT_EQ(league->Matches.back()->BeginTimeStamp, (Start() + TimeSpan::Days(35)).ticks);
    EXPECT_EQ(LabelOf(league, 11), "هفته 6");
    EXPECT_THROW(League(1), Error);
}

TEST(League, EveryPairMeetsOnceAtEachGroundAndNobodyPlaysTwiceInARound)
{
    // With an odd number of teams one sits out each round, so 5 teams need 10 rounds for their 20
    // fixtures, two at a time. An even number needs 2 * (teams - 1).
    for (const auto [teams, rounds] : {std::pair{2, 2}, {5, 10}, {20, 38}}) {
        const auto league = League(teams);
        std::set<std::pair<QString, QString>> pairs;
        std::set<std::pair<int, QString>> appearances;
        for (const auto& match : league->Matches) {
            pairs.emplace(match->HomeId, match->AwayId);
            appearances.insert({{match->MatchIndex, match->HomeId}, {match->MatchIndex, match->AwayId}});
        }
        EXPECT_EQ(league->TotalRounds, rounds);
        EXPECT_EQ(Count(league->Matches), teams * (teams - 1));
        // Sets drop duplicates, so a repeated home and away pair, or a team listed twice in one
        // round, would make its set smaller than the count it is compared with.
        EXPECT_EQ(pairs.size(), league->Matches.size());
        EXPECT_EQ(appearances.size(), 2 * league->Matches.size());
    }
}

TEST(League, RanksByPointsThenDifferenceThenGoalsThenTeamOrder)
{
    const auto league = League(4);
    // Nothing has been played, so all are level and the order of the team list decides.
    EXPECT_EQ(Order(league->GetStandings()), "ABCD");

    End(*league->Matches[0], 1, 0); // A-B
    End(*league->Matches[1], 3, 2); // D-C
    // A and D both have 3 points and a difference of +1, but D scored three goals to A's one. C
    // and B are split the same way at -1, by two goals to none.
    EXPECT_EQ(Order(league->GetStandings()), "DACB");
    // Ending a match again replaces its result instead of adding a second one. A's difference
    // becomes +2 and passes D's +1.
    End(*league->Matches[0], 2, 0);
    EXPECT_EQ(Order(league->GetStandings()), "ADCB");
    // The draw gives D 4 points and B 1, which lifts B over C on 0. The nine goals set on the next
    // line must not count, because that match has not ended.
    End(*league->Matches[3], 2, 2);   // B-D
    league->Matches[2]->HomeGoal = 9; // Still being played.
    EXPECT_EQ(Order(league->GetStandings()), "DABC");

    EXPECT_EQ(league->GetTeamPosition("B"), 3);
    // No team in this league belongs to the user, which is reported as -1.
    EXPECT_EQ(league->GetUserPosition(), -1);
    EXPECT_FALSE(league->TryFinish());
    EndOpenMatches(*league);
    EXPECT_TRUE(league->TryFinish());
}

TEST(Competition, ListsScorersBestFirstAndTiesInTeamOrder)
{
    const auto league = League(3);
    league->Teams[0]->CachedPlayers = {{.Uid = 1, .Goals = 3}, {.Uid = 2, .Assists = 1}};
    league->Teams[2]->CachedPlayers = {{.Uid = 3, .Goals = 3}, {.Uid = 4, .Goals = 5}};

    // Players 1 and 3 both have three goals, and 1 comes first because its team is listed earlier.
    // Player 2 has none and is left out.
    EXPECT_THAT(Map(league->GetTopGoalScorers(), &GoalScorer::PlayerUid), ElementsAre(4, 1, 3));
    EXPECT_THAT(Map(league->GetTopAssistProviders(), &AssistProvider::PlayerUid), ElementsAre(2));
}

TEST(Cup, PairsTheWinnersInOrderOnceTheWholeRoundHasEnded)
{
    const auto cup = Cup(4);
    const Fixtures semis = cup->Matches;
    End(*semis[0], 2, 1);
    // One semi-final is still open, so no final may be drawn yet.
    EXPECT_FALSE(cup->TryAdvance(SeasonDates::NoLeague));

    End(*semis[1], 1, 1);
    // Every existing match has ended, but the final has still to be drawn, so the cup cannot
    // finish here.
    EXPECT_FALSE(cup->TryFinish());
    EXPECT_TRUE(cup->TryAdvance(SeasonDates::NoLeague));
    // The first call added the final. Until that is played, a repeated call must not add another
    // round.
    EXPECT_FALSE(cup->TryAdvance(SeasonDates::NoLeague));
    EXPECT_EQ(Pairs(cup->GetRoundMatches(1)), semis[0]->HomeId + "-" + semis[1]->AwayId);
    EXPECT_EQ(cup->Matches.back()->BeginTimeStamp, (Start() + TimeSpan::Days(21)).ticks);
    // A finalist has no real place until the cup is decided and is reported as 10 meanwhile. After
    // the final the same team is 2.
    EXPECT_EQ(cup->GetTeamPosition(semis[0]->HomeId), 10);

    End(*cup->Matches.back(), 0, 1);
    // False means that no round was added, not that nothing happened: after this call the cup
    // counts as finished.
    EXPECT_FALSE(cup->TryAdvance(SeasonDates::NoLeague));
    EXPECT_TRUE(cup->IsFinished);
    EXPECT_EQ(cup->GetTeamPosition(semis[1]->AwayId), 1);
    EXPECT_EQ(cup->GetTeamPosition(semis[0]->HomeId), 2);
    EXPECT_EQ(cup->GetTeamPosition(semis[0]->AwayId), 3);
    // Twelve teams cannot be halved down to a single final, since 12, 6 and 3 ends on an odd
    // number.
    EXPECT_THROW(Cup(12), Error);
}

TEST(Cup, NamesARoundByTheTeamsLeft)
{
    // The results fit halving the team count once per round and dropping the remainder. From 20
    // teams, two rounds leave 5, which has no name of its own and gets a numbered stage, while
    // three leave 2, the final. From 16, five rounds leave none, and the name is empty.
    EXPECT_EQ(KnockoutHelper::GetRoundName(0, 16), "یک‌هشتم نهایی");
    EXPECT_EQ(KnockoutHelper::GetRoundName(4, 16), "مرحله 5");
    EXPECT_EQ(KnockoutHelper::GetRoundName(5, 16), "");
    EXPECT_EQ(KnockoutHelper::GetRoundName(2, 20), "مرحله 3");
    EXPECT_EQ(KnockoutHelper::GetRoundName(3, 20), "فینال");
}

TEST(SeededRandom, KeepsItsSequenceAndTakesAnySeed)
{
    // The exact numbers are pinned because draws are made from a seed: another sequence would
    // change the groups that a given seed produces.
    SeededRandom random(0);
    EXPECT_THAT((std::array{random.Next(), random.Next(), random.Next()}),
                ElementsAre(1559595546, 1755192844, 1649316166));

    EXPECT_EQ(SeededRandom(-42).Next(), SeededRandom(42).Next());
    // INT_MIN has no positive counterpart in an int, so a generator that ignores the sign of its
    // seed needs a special case for it.
    for (const int seed : {INT_MIN, INT_MAX, 161803399}) {
        SeededRandom extreme(seed);
        for (int draw = 0; draw < 200; ++draw)
            ASSERT_GE(extreme.Next(), 0);
    }
}

TEST(Tournament, DrawsItsGroupsFromTheSeedAndReturnsEveryFixture)
{
    // Seed 0 keys the four teams in the order D, A, C, B.
    const auto tournament = Tournament({1, 4, true, 2}, 2);

    // No match has been played, so the table shows the drawn order itself.
    EXPECT_EQ(Order(tournament->GetGroupStandings(0)), "DACB");
    EXPECT_EQ(Pairs(tournament->Matches), "D-B A-C D-C B-A D-A C-B B-D C-A C-D A-B A-D B-C");
    // Two groups of five, meeting once, give 2 * 10 = 20 fixtures.
    EXPECT_EQ(Count(Tournament({2, 5, false, 2}, 4)->Matches), 20);
    EXPECT_NE(Pairs(Tournament({}, 16, 1)->Matches), Pairs(Tournament({}, 16, 2)->Matches));
}

TEST(Tournament, CrossesTheGroupsIntoABracketAndNamesEachFixtureByItsOwnRound)
{
    const auto tournament = Tournament();
    // Reads the table at the moment of the call, so it gives final places only once the group
    // matches have ended.
    const auto placed = [&](int group, int place) { return Order(tournament->GetGroupStandings(group)).mid(place, 1); };
    EXPECT_FALSE(tournament->TryAdvance(SeasonDates::NoLeague));
    EndOpenMatches(*tournament);
    EXPECT_FALSE(tournament->TryFinish());
    EXPECT_FALSE(tournament->IsKnockoutStage());

    ASSERT_TRUE(tournament->TryAdvance(SeasonDates::NoLeague));
    // Eight groups of four, meeting once, fill indexes 0 to 47, so the bracket begins at 48.
    EXPECT_EQ(tournament->KnockoutMatchStartIndex(), 48);
    // A group's winner meets the runner-up of the group at the other end of the list, and the next
    // tie turns that round.
    EXPECT_EQ(Pairs({tournament->Matches[48], tournament->Matches[49]}),
              placed(0, 0) + "-" + placed(7, 1) + " " + placed(0, 1) + "-" + placed(7, 0));
    EXPECT_EQ(tournament->Matches[48]->BeginTimeStamp, (Start() + TimeSpan::Days(3 * 21)).ticks);

    PlayOut(*tournament);
    // The bracket adds 8 + 4 + 2 + 1 = 15 ties to the 48 group matches.
    EXPECT_EQ(Count(tournament->Matches), 63);
    EXPECT_EQ(tournament->GetTeamPosition("A"), 1);
    // The indexes sit on the borders between rounds: 55 is the last of the eight first ties, 56
    // opens the quarter-finals, 61 is the last semi-final and 62 the final.
    EXPECT_THAT(Map(std::array{4, 55, 56, 61, 62}, [&](int index) { return LabelOf(tournament, index); }),
                ElementsAre("گروه C", "یک‌هشتم نهایی", "یک‌چهارم نهایی",
                            "نیمه‌نهایی", "فینال"));
}

TEST(Tournament, FinishesWithMoreFixturesThanAByteCounts)
{
    const auto tournament = Tournament({8, 7, true, 2});
    PlayOut(*tournament);

    EXPECT_TRUE(tournament->IsFinished);
    // Eight groups of seven, meeting twice, make 8 * 42 = 336 fixtures. The 8 + 4 + 2 ties before
    // the final bring its index to 350, beyond the 255 a byte can hold.
    EXPECT_EQ(LabelOf(tournament, 8 * 42 + 14), "فینال");
}

TEST(Tournament, FillsTheBracketWithTheBestThirds)
{
    // The top two of three groups fill six of the eight bracket places, which leaves two for the
    // best thirds.
    const auto tournament = Tournament({3, 4, false, 2}, 8);
    EndOpenMatches(*tournament);
    const auto third = [&](int group) { return tournament->GetGroupStandings(group)[2].Team->TeamUniqueId; };
    // One more goal for both sides keeps every result and difference in group 2 as it was, so its
    // third can only lead the other thirds on goals scored.
    for (const auto& match : tournament->Matches) {
        if (match->GroupIndex == 2)
            End(*match, match->HomeGoal + 1, match->AwayGoal + 1);
    }

    ASSERT_TRUE(tournament->TryAdvance(SeasonDates::NoLeague));
    const Fixtures ties = tournament->GetRoundMatches(0);
    EXPECT_EQ(ties[1]->AwayId, third(2)); // The most goals.
    EXPECT_EQ(ties[0]->AwayId, third(0)); // Level with group 1's, and listed first.
}

TEST(Tournament, RefusesAFormatThatDoesNotAddUp)
{
    EXPECT_THAT([] { CheckTournamentFormat(30, {}, {}); }, ThrowsMessage<Error>(HasSubstr("برابر 32 باشد")));
    EXPECT_THAT([] { Tournament({}, 8); }, ThrowsMessage<Error>(HasSubstr("ظرفیت جدول حذفی")));
    // Eight groups send 16 teams through and have only eight thirds to add, so a bracket of 32
    // cannot be filled.
    EXPECT_THAT([] { Tournament({}, 32); }, ThrowsMessage<Error>(HasSubstr("سوم مورد نیاز")));
    EXPECT_THROW(Tournament({}, 20), Error);
    // Groups of two have no third team to fill the two places left over.
    EXPECT_THROW(Tournament({3, 2, false, 2}, 8), Error);
}

} // namespace
