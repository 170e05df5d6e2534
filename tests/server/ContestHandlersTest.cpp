/*
 * Tests leaderboards, weekly events and raids by playing matches, moving the clock and checking
 * what a manager is then shown, paid or refused. One TestServer serves all managers: Become
 * registers one and speaks as him, and setting the device again goes back to an earlier one. Play
 * skips the game itself and raises the played-match event inside a transaction. Rivals are turned
 * off through an environment variable, so that boards and raids hold just the managers a test
 * makes; the last test turns them on again.
 */
#include "events/leaderboard/LeaguePrizes.h"
#include "events/raid/FootballRaidConfigDto.h"
#include "events/tournament/TournamentDto.h"
#include "net/records/ViewUserAccountResponse.h"
#include "net/requests/LeaderboardRequests.h"
#include "server/content/Period.h"
#include "server/contests/Scoreboard.h"
#include "server/season/PlayedMatch.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using Rows = std::vector<LeaderboardResponse>;

constexpr LeagueType League = LeagueType::Iran_Azadegan;
const LeaderboardRequest Weekly{"Iran_Azadegan", "Weekly"};
const QString Sprint = Json::Write(QString("sprint"));

struct ContestHandlers : testing::Test {
    ContestHandlers()
    {
        // Set before the first manager registers, and removed in the destructor, because the
        // environment belongs to the whole process and would reach later tests.
        qputenv("VELQUARIN_RIVALS", "off");
        StartNextWeek();
        Become("first");
    }

    ~ContestHandlers() override { qunsetenv("VELQUARIN_RIVALS"); }

    void Become(const QString& name)
    {
        server.device = "device-of-" + name;
        server.Register(name);
    }

    // Stops one hour into the next week, so nearly a full week lies ahead before the boards change
    // again.
    void StartNextWeek()
    {
        server.AdvanceClock(Period::Around(server.Now(), PeriodKind::Week).end + TimeSpan::Hours(1) - server.Now());
    }

    void Play(int goalsFor, int goalsAgainst)
    {
        const MatchOutcome outcome = OutcomeOf(goalsFor, goalsAgainst);
        const PlayedMatch match{.league = League,
                                .goalsFor = goalsFor,
                                .goalsAgainst = goalsAgainst,
                                .outcome = outcome,
                                .leaderboardPoints = PointsOf(outcome)};
        server.Transact([&](Call& call) { call.handlers.OnMatchPlayed.Raise(call, call.Caller(), match); });
    }

    /// Loads the account, and gives the prizes in its inbox whose ids begin so.
    std::vector<int> PrizesPosted(const QString& prefix)
    {
        std::vector<int> amounts;
        for (const auto& message : server.Ask<GetUserAccountResponseV3>("GetUserAccountV3").serverMessages) {
            if (message.messageId.startsWith(prefix))
                amounts.push_back(message.reward->amount);
        }
        return amounts;
    }

    TournamentDto EventOf(const QString& entry) { return server.Config().tournament.Entry<TournamentDto>(entry); }
    // The same request enters a raid and, for a manager who is already in it, shows its state
    // without a second fee.
    RaidCallbackResponse Join() { return server.Ask<RaidCallbackResponse>("RequestToJoinRaid", Sprint); }
    int Coins() { return server.Stored().res->coin; }

    TestServer server;
};

TEST_F(ContestHandlers, ABoardRanksByScoreAndThenByWhoGotThereFirst)
{
    Play(1, 0);
    Become("second");
    EXPECT_FALSE(server.Ask<LeaderboardData>("GetOfflineLeaderboard", Weekly).second);
    Play(1, 1);
    Play(2, 0);
    Become("third");
    Play(2, 0);

    const auto [rows, own] = server.Ask<LeaderboardData>("GetOfflineLeaderboard", Weekly);
    // A win gives 3 points and a draw 1, so "second" has 4. The other two have 3 each: "third" won
    // by more goals, but later, and so ranks behind.
    EXPECT_THAT(Map(rows, &LeaderboardResponse::name), ElementsAre("second", "first", "third"));
    EXPECT_THAT(Map(rows, &LeaderboardResponse::score), ElementsAre(4, 3, 3));
    EXPECT_EQ(own->rank, 3);
    EXPECT_EQ(rows[2].deviceId, server.device);
    EXPECT_FALSE(server.Send("GetOfflineLeaderboard", Weekly).data.contains("device-of-first"));
    EXPECT_TRUE(server.Refuses("GetOfflineLeaderboard", LeaderboardRequest{"Japan_j1", "Weekly"}));
}

TEST_F(ContestHandlers, AWeeksWinnerIsKeptPaidOnceAndGivenABadgeThatNoUploadChanges)
{
    const QString letter = "league-Iran_Azadegan-Weekly";
    Play(1, 0);
    EXPECT_TRUE(PrizesPosted(letter).empty());

    StartNextWeek();
    EXPECT_TRUE(server.Ask<LeaderboardData>("GetOfflineLeaderboard", Weekly).first.empty());
    EXPECT_EQ(server.Ask<Rows>("RequestToGetTop10History", Weekly).at(0).score, 3);
    EXPECT_THAT(PrizesPosted(letter), ElementsAre(LeaguePrizes(League, LeaderPeriodType::Weekly)[0].amount));

    // With the letter gone from the inbox, the next load shows whether the payment is remembered
    // apart from it.
    server.Edit([](Account& account) { account.serverMessages.clear(); });
    EXPECT_TRUE(PrizesPosted(letter).empty());
    // The upload carries no badge, and would wipe the one just won if the server took it from the
    // client.
    ASSERT_FALSE(server.Send("UpdateGameplayData", UserGameplayDataCollection{}).IsFailure());
    EXPECT_EQ(server.Stored().gameplayData->gameplay.offlineLeaderboard.GetValue("Weekly").Iran_Azadegan, 1);
}

TEST_F(ContestHandlers, AnEventChargesOnceAndCountsOnlyTheMatchesOfItsOwnDays)
{
    const TournamentDto next = EventOf("3_NextWeek");
    const QString id = Json::Write(next.tournamentId);
    const int gems = server.Stored().res->gem;
    EXPECT_TRUE(server.Refuses("RequestToRegisterToTournament", Json::Write(EventOf("4_LastWeek").tournamentId)));
    server.Send("RequestToRegisterToTournament", id);
    EXPECT_EQ(server.Ask<ResourceCollection>("RequestToRegisterToTournament", id).gem, gems - next.enterPrice);

    // Of the three matches, the draw alone falls in the event's week. If the wins before and after
    // it counted, the score would be 7 instead of 1, and the goals 12 instead of 2.
    Play(5, 0);
    StartNextWeek();
    Play(2, 2);
    StartNextWeek();
    Play(5, 0);
    EXPECT_EQ(server.Ask<LeaderboardData>("RequestToGetTournamentLeaderboard", id).second->score, 1);
    EXPECT_EQ(server.Stored().tournament.at(0).goal, 2);

    StartNextWeek();
    EXPECT_THAT(PrizesPosted("event-"), ElementsAre(next.rewards[0].amount));
    EXPECT_TRUE(server.Stored().tournament.empty());
}

TEST_F(ContestHandlers, ARaidWaitsUntilItIsFullCountsWithinItsLimitAndPaysOnce)
{
    const auto terms = server.Config().footballRaid.Entry<FootballRaidConfigDto>("1_Sprint");
    const int afterFee = Coins() - terms.enterFee;
    EXPECT_EQ(Join().userRaid.status, "waiting");
    // Played while the raid still waits for teams, so these nine goals must not count.
    Play(9, 0);
    for (int place = 2; place <= terms.totalTeam; ++place) {
        Become("manager" + QString::number(place));
        Join();
    }
    // Goes back to the first manager, and keeps the device of the last one for the end of the
    // test.
    const QString last = std::exchange(server.device, "device-of-first");

    // One match more than the limit, with one goal in each: the goals stop at playLimit, and the
    // player is no longer active.
    for (int match = 0; match <= terms.playLimit; ++match)
        Play(1, 0);
    const auto own = Join().userRaidPlayers.SortedPlayers().front();
    EXPECT_EQ(std::tuple(own.deviceId, own.goalFor, own.isActive), std::tuple(server.device, terms.playLimit, false));
    EXPECT_FALSE(server.Send("RequestToJoinRaid", Sprint).data.contains("device-of-manager"));
    EXPECT_TRUE(server.Refuses("RequestToClaimRaidReward", Sprint));

    server.AdvanceClock(TimeSpan::Days(terms.durationDay));
    EXPECT_EQ(Join().userRaid.status, "finished");
    // The end of the raid pays nothing by itself. The first claim pays, and the second adds
    // nothing.
    EXPECT_EQ(Coins(), afterFee);
    server.Send("RequestToClaimRaidReward", Sprint);
    server.Send("RequestToClaimRaidReward", Sprint);
    EXPECT_EQ(Coins(), afterFee + terms.leaderboardRewards[0].amount);
    EXPECT_TRUE(server.Stored().footballRaid.empty());

    server.device = last;
    EXPECT_TRUE(server.Refuses("RequestToClaimRaidReward", Sprint));
    // The first of these two joins shows the finished raid without a fee. The second enters a new
    // raid, and the fee is taken again.
    EXPECT_EQ(Join().res->coin, afterFee);
    EXPECT_EQ(Join().res->coin, afterFee - terms.enterFee);
}

TEST_F(ContestHandlers, ARaidPrizeIsFoundByAccountAndNoDeviceMayTakeAPublicId)
{
    const auto terms = server.Config().footballRaid.Entry<FootballRaidConfigDto>("1_Sprint");
    Join();
    Play(9, 0);
    for (int place = 2; place <= terms.totalTeam; ++place) {
        Become("manager" + QString::number(place));
        Join();
    }
    // Asked by the last manager, who sees the winner under a public id and not under his device
    // id.
    const QString winner = Join().userRaidPlayers.SortedPlayers().front().deviceId;
    ASSERT_NE(winner, "device-of-first");

    const QString last = server.device;
    // Both the winner's public id and one that the test makes up must be refused as a device id.
    for (const QString& taken : {winner, "m" + QString(32, 'a')}) {
        server.device = taken;
        EXPECT_THROW(server.Register("impostor"), Error) << taken.toStdString();
    }

    // An account that took the winner's public id as its device id before such ids were refused.
    server.device = last;
    // Writes to the store directly, since registering under this id is refused above. The device
    // id now equals the id shown for the winner, so the refused claim proves that the prize goes
    // by account and not by that text.
    server.Transact([&](Call& call) { call.store.SetDevice(call.Caller().id, winner); });
    server.device = winner;
    server.AdvanceClock(TimeSpan::Days(terms.durationDay));
    EXPECT_EQ(Join().userRaid.status, "finished");
    EXPECT_TRUE(server.Refuses("RequestToClaimRaidReward", Sprint));
}

TEST_F(ContestHandlers, RivalsFillBoardsAndRaidsUntilTheyAreTurnedOff)
{
    qunsetenv("VELQUARIN_RIVALS");
    // Two days here and four below stay within the week that began an hour earlier, so both
    // leading scores come from the same board.
    server.AdvanceClock(TimeSpan::Days(2));
    const auto leader = [&] { return server.Ask<LeaderboardData>("GetOfflineLeaderboard", Weekly).first.at(0); };
    const LeaderboardResponse early = leader();
    const auto profile = server.Ask<ViewUserAccountResponse>("RequestToViewUserAccount", Json::Write(early.deviceId));
    EXPECT_EQ(Count(profile.squad.players), 11);
    // One manager has joined, and rivals take the other places, so the raid does not wait.
    EXPECT_EQ(Join().userRaid.status, "active");
    server.AdvanceClock(TimeSpan::Days(4));
    EXPECT_GT(leader().score, early.score);

    // Earns the caller a point and so a row of his own, which must be the one left once Prepare
    // has run with rivals off.
    Play(1, 1);
    qputenv("VELQUARIN_RIVALS", "off");
    server.Transact(Scoreboard::Prepare);
    const auto [rows, own] = server.Ask<LeaderboardData>("GetOfflineLeaderboard", Weekly);
    EXPECT_EQ(Count(rows), 1);
    EXPECT_EQ(own->rank, 1);
}

} // namespace
