#include "club/stadium/FanbaseRules.h"
#include "club/stadium/StadiumRules.h"
#include "club/staff/StaffCatalogue.h"
#include "core/config/GameValues.h"
#include "core/model/Player.h"
#include "net/records/EndMatchRecords.h"
#include "net/records/JobRequest.h"
#include "net/records/LeaderboardRecords.h"
#include "season/aftermatch/SeasonRewards.h"
#include "season/reference/GameplayRewardsDataHolder.h"
#include "season/store/CompetitionSerializer.h"
#include "season/store/ServerCompetitionsResponse.h"
#include "server/season/MatchSettlement.h"
#include "support/SampleCompetitions.h"
#include "support/TestServer.h"

namespace {

constexpr auto Upload = "RequestToUpdatePlayerDataAfterEndMatchV6";
constexpr auto LeagueId = "Iran_Azadegan";
constexpr int Fortune = 5'000'000;

OrderedMap<QString> Images(const Competitions& competitions)
{
    OrderedMap<QString> images;
    for (const auto& competition : competitions)
        images[competition->Id] = CompetitionSerializer::Pack(*competition);
    return images;
}

/// A league match whose upload claims far more than anything can pay.
EndMatchDataStruct GreedyMatch(bool isHome, int homeGoals, int awayGoals)
{
    const QString fortune = Json::Write(ResourceCollection{.gem = Fortune, .coin = Fortune, .t_token = Fortune});
    const LeaderboardTicket ticket{.totalTicket = Fortune, .totalPoints = Fortune};
    return {.matchesRewards = fortune,
            .finishRewards = fortune,
            .leaderboardPoints = Json::Write(LeaderboardEntry{.leagueType = LeagueId, .score = Fortune}),
            .ticket = Json::Write(LeaderboardTicketCollection("", ticket)),
            .matchStats = Json::Write(MatchStats{.competitionType = "League",
                                                 .subType = LeagueId,
                                                 .isHome = isHome,
                                                 .goalsFor = homeGoals,
                                                 .goalsAgainst = awayGoals})};
}

struct SeasonHandlers : testing::Test {
    SeasonHandlers() { server.Register(); }

    TestServer server;
};

TEST_F(SeasonHandlers, ASeasonComesBackInOrderAndItsSaveChangesNothingElse)
{
    EXPECT_EQ(server.Send("RequestToGetCompetition").data, NoLeague);
    const QString account = Json::Write(server.Stored().Record());
    const auto images = Images({SampleCompetitions::League(4), SampleCompetitions::Cup(4), SampleCompetitions::Cup(2)});

    server.Ask<ResourceCollection>(Upload, EndMatchDataStruct{.competitions = images});
    server.Ask<ResourceCollection>(Upload, EndMatchDataStruct{});

    EXPECT_EQ(server.Ask<ServerCompetitionsResponse>("RequestToGetCompetition").competitions, images);
    EXPECT_EQ(Json::Write(server.Stored().Record()), account);
}

TEST_F(SeasonHandlers, AMatchPaysNoMoreThanTheRulesCanAndItsRepeatPaysNothing)
{
    const auto win = SeasonRewards::ForMatch(CompetitionType::League, LeagueId, MatchOutcome::Win);
    const auto loss = SeasonRewards::ForMatch(CompetitionType::League, LeagueId, MatchOutcome::Loss);
    const Account before = server.Stored();

    server.Ask<ResourceCollection>(Upload, GreedyMatch(false, 1, 3));
    const auto away = server.Ask<ResourceCollection>(Upload, GreedyMatch(false, 1, 3));
    EXPECT_EQ(away.coin, before.res->coin + win.coin);
    EXPECT_EQ(away.t_token, before.res->t_token + win.t_token);
    EXPECT_EQ(away.gem, before.res->gem);
    EXPECT_EQ(away.energy, before.res->energy - 1);

    const auto home = server.Ask<ResourceCollection>(Upload, GreedyMatch(true, 0, 2));
    const int income = StadiumRules::HomeIncome(*before.stadium, FanbaseRules::MinFanbase).Coin();
    EXPECT_EQ(home.coin, away.coin + loss.coin + income);

    const LeaderboardTicket ticket{.totalPoints = 3, .matchWon = 1, .matchLost = 1, .goal = 3, .goalReceived = 3};
    EXPECT_EQ(Json::Write<LeaderboardTicket>(*server.Stored().ticket), Json::Write(ticket));
    EXPECT_EQ(server.Stored().gameTimers->firstMatch, 2);
}

TEST_F(SeasonHandlers, AFinalPlacePaysOnceAndOnlyInACompetitionThatWasRunning)
{
    const auto league = SampleCompetitions::League(4);
    league->ReplaceTeamUniqueId("B", server.device);
    const int gems = server.Ask<ResourceCollection>(Upload, EndMatchDataStruct{.competitions = Images({league})}).gem;
    const auto neverStored = SampleCompetitions::Cup(2);
    SampleCompetitions::PlayOut(*league);
    SampleCompetitions::PlayOut(*neverStored);

    for (const int goals : {1, 2}) {
        EndMatchDataStruct match = GreedyMatch(true, 0, goals);
        match.competitions = Images({league, neverStored});
        server.Ask<ResourceCollection>(Upload, match);
    }

    const auto leagues =
        server.Config().LeaderboardConfig.Entry<std::vector<ConfigLeaderboardDataCollection>>("LeaderboardConfig");
    const auto& points = FindBy(leagues, &ConfigLeaderboardDataCollection::leagueId, LeagueId)->conditions.league;
    EXPECT_EQ(server.Stored().res->gem, gems + GameplayRewardsDataHolder::FinishRewards(league->Type, LeagueId).gem[2]);
    EXPECT_EQ(server.Stored().ticket->totalPoints, points[1]);
}

TEST_F(SeasonHandlers, OtherTopicsHearOfAMatchFromTheUsersSide)
{
    HandlerTable table;
    std::vector<PlayedMatch> heard;
    table.Listen(table.OnMatchPlayed, [&](Call&, Account&, const PlayedMatch& match) { heard.push_back(match); });
    server.Transact([&](Call& real) {
        Call call(real.request, table, real.store, real.content);
        MatchSettlement(call, GreedyMatch(false, 1, 4), {}).Run();
    });

    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(std::tuple(heard[0].goalsFor, heard[0].goalsAgainst, heard[0].leaderboardPoints), std::tuple(4, 1, 3));
    EXPECT_EQ(heard[0].outcome, MatchOutcome::Win);
    EXPECT_EQ(heard[0].league, LeagueType::Iran_Azadegan);
}

TEST_F(SeasonHandlers, AMatchAddsNoCardAndLengthensNoContract)
{
    server.Edit([](Account& account) { account.staff->doctor.list.SetValue("doctor", 4); });
    const std::vector<PlayerStruct> owned = server.Stored().squad->players;
    std::vector<PlayerStruct> sent = owned;
    sent[0] = {.uid = owned[0].uid, .id = "another", .level = 25, .stamina = 61, .totalGoal = 2, .boosters = {"x"}};
    sent.push_back({.uid = 1, .id = owned[1].id});

    EndMatchDataStruct match = GreedyMatch(true, 2, 0);
    match.squad = Json::Write(sent);
    match.doctor = Json::Write(JobRequest{0, "", std::tuple(StaffType::Doctor, QString("doctor"), 99)});
    match.headcoach = Json::Write(JobRequest{0, "", std::tuple(StaffType::HeadCoach, QString("unsigned"), 99)});
    server.Ask<ResourceCollection>(Upload, match);

    const Account stored = server.Stored();
    const PlayerStruct& card = stored.squad->players[0];
    EXPECT_EQ(stored.squad->players.size(), owned.size());
    EXPECT_EQ(std::tie(card.id, card.boosters), std::tie(owned[0].id, owned[0].boosters));
    EXPECT_EQ(std::pair(card.stamina, card.totalGoal), std::pair(61, 2));
    EXPECT_EQ(card.level, 0);
    EXPECT_EQ(stored.staff->doctor.list.GetValue("doctor"), 3);
    EXPECT_TRUE(stored.staff->headCoach.list.Items.empty());
}

TEST_F(SeasonHandlers, ACoachWhoListsNoBoostForARoleGivesThatRoleNone)
{
    constexpr int DefenderBoost = 7;
    StaffCatalogue::TrainingCoaches = {{{.id = "short"}, {0, DefenderBoost}}};
    server.Edit([](Account& account) { account.staff->trainingCoach.current = "short"; });
    const std::vector<PlayerStruct> owned = server.Stored().squad->players;
    std::vector<PlayerStruct> sent = owned;
    for (PlayerStruct& card : sent)
        std::tie(card.level, card.xp) = std::pair(Player::MaxLevel, 1'000'000);

    EndMatchDataStruct match = GreedyMatch(true, 2, 0);
    match.squad = Json::Write(sent);
    server.Ask<ResourceCollection>(Upload, match);

    const int exp = SeasonRewards::ForMatch(CompetitionType::League, LeagueId, MatchOutcome::Win).exp;
    const std::vector<PlayerStruct> stored = server.Stored().squad->players;
    std::set<PlayerRole> roles;
    for (const PlayerStruct& card : owned) {
        const PlayerPtr expected = Player::FromServer(card);
        roles.insert(expected->Role());
        expected->UpgradePlayer(exp + (expected->Role() == PlayerRole::Defender ? DefenderBoost : 0));
        const PlayerStruct& after = *FindBy(stored, &PlayerStruct::uid, card.uid);
        EXPECT_EQ(std::pair(after.level, after.xp), std::pair(expected->level, expected->xp)) << card.id.toStdString();
    }
    EXPECT_TRUE(roles.contains(PlayerRole::Forward));
}

TEST_F(SeasonHandlers, ABrokenUploadIsRefusedWhole)
{
    const std::vector<std::function<void(EndMatchDataStruct&)>> faults{
        [](auto& match) { match.competitions = OrderedMap<QString>{{"id", "bm90IGFuIGltYWdl"}}; },
        [](auto& match) { match.squad = "{"; },
        [](auto& match) { match.careerStats = "7"; },
        [](auto& match) { match.matchStats.replace(LeagueId, "Atlantis"); },
        [](auto& match) { match.matchesRewards = Json::Write(ResourceCollection{.coin = -1}); },
        [](auto& match) { match = GreedyMatch(true, -1, 0); },
        [this](auto&) { server.Edit([](Account& account) { account.res->energy = 0; }); },
    };
    for (const auto& fault : faults) {
        EndMatchDataStruct match = GreedyMatch(true, 1, 0);
        match.competitions = Images({SampleCompetitions::Cup(2)});
        fault(match);
        EXPECT_TRUE(server.Refuses(Upload, match)) << &fault - faults.data();
        EXPECT_EQ(server.Send("RequestToGetCompetition").data, NoLeague);
    }
}

} // namespace
