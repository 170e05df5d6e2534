/*
 * Tests how the server stores a season and settles its matches when the uploads may claim
 * anything. Helpers build leagues, cups and tournaments by the shared season rules and pack them
 * into an EndMatchDataStruct. The SeasonHandlers fixture stores a season; its tests change their
 * own copies, upload them and compare the reply, the stored images and the account. The game's
 * clock must agree with the server's before a season is made, since kick-offs are dated by it. The
 * SeasonContent tests edit content under a running server, and the last test times uploads.
 */
#include "club/gameplan/LineUpPower.h"
#include "club/stadium/FanbaseRules.h"
#include "club/stadium/StadiumRules.h"
#include "club/staff/StaffCatalogue.h"
#include "core/config/GameValues.h"
#include "core/data/CareerStatsConverter.h"
#include "core/model/Player.h"
#include "core/util/GameClock.h"
#include "core/util/Utilities.h"
#include "match/headless/MatchSimulatorEngine.h"
#include "net/records/EndMatchRecords.h"
#include "net/records/JobRequest.h"
#include "net/records/LeaderboardRecords.h"
#include "season/aftermatch/SeasonRewards.h"
#include "season/calendar/SeasonCalendar.h"
#include "season/competitions/CompetitionEntryRules.h"
#include "season/competitions/SeasonClubs.h"
#include "season/competitions/TournamentUnlockRules.h"
#include "season/reference/CompetitionConfigManager.h"
#include "season/reference/GameplayRewardsDataHolder.h"
#include "season/reference/TeamDataHolder.h"
#include "season/store/CompetitionSerializer.h"
#include "season/store/ServerCompetitionsResponse.h"
#include "server/season/MatchSettlement.h"
#include "support/RawHttp.h"
#include "support/SampleCompetitions.h"
#include "support/ServerContent.h"
#include "support/ServerProcess.h"
#include "support/TestServer.h"

#include "server/content/Period.h"

#include <QRegularExpression>

#include <chrono>

namespace {

// One request both stores a season and settles a match. SeasonUpload fills in the competitions
// alone, while GreedyMatch adds the match statistics and the rewards claimed for it.
constexpr auto Upload = "RequestToUpdatePlayerDataAfterEndMatchV6";
// Compared word for word, so a case that is refused for some other reason fails its test. The text
// here and the one that the server sends must be changed together.
constexpr auto OtherFirstKickOffs =
    "تاریخ شروع رقابت‌های این فصل با تقویم امروز یکی نیست: لیگ جمعه آینده شروع می‌شود و جام و تورنمنت‌ها پس از فاصله خود از جمعه یا سه‌شنبه آینده.";
constexpr auto LeagueId = "Iran_Azadegan";
constexpr int Fortune = 5'000'000;

// Keyed by id in the order of the season, so comparing two of these maps also compares the order.
// Two competitions with one id would fall into a single entry.
OrderedMap<QString> Images(const Competitions& competitions)
{
    OrderedMap<QString> images;
    for (const auto& competition : competitions)
        images[competition->Id] = CompetitionSerializer::Pack(*competition);
    return images;
}

/// The club that the user plays as in the competitions below, and the nation at the World Cup.
constexpr auto UserClub = "Arsenal";
constexpr auto UserNation = "iran";

// The user's shell comes first and has the device id as its unique id, by which IsUsers recognises
// the user's fixtures later. A rival's id is made from its name, so a club listed twice would also
// share its id.
TeamShells Field(const QString& userId, const SeasonClubs::Clubs& rivals, const QString& userTeam = UserClub)
{
    TeamShells teams{std::make_shared<CompetitionTeamShell>(
        CompetitionTeamShell{.TeamUniqueId = userId, .TeamId = userTeam, .Overall = 70})};
    for (const TeamData& club : rivals) {
        const QString id = "shell-of-" + club.name_en;
        teams.push_back(std::make_shared<CompetitionTeamShell>(
            CompetitionTeamShell{.TeamUniqueId = id, .TeamId = club.name_en, .Overall = 70}));
    }
    return teams;
}

/// Each competition made has an id of its own, as the game draws one.
template <class Made>
std::shared_ptr<Made> WithNewId(std::shared_ptr<Made> competition, const QString& kind)
{
    static int made = 0;
    competition->Id = kind + "-" + QString::number(++made);
    return competition;
}

/// The clubs of a league of the user's, by which the rounds of the others in its season are spaced.
int LeagueTeamCount(LeagueType league = LeagueType::Iran_Azadegan)
{
    // The rivals do not include the user's own club, so it is added here.
    return Count(SeasonClubs::LeagueRivals(league, UserClub)) + 1;
}

/// As the game dates it, on its clock, which the tests keep on the server's.
DateTime FirstKickOff(CompetitionType type, const QString& subType, int leagueTeamCount, int dayIndex = 0)
{
    return SeasonDates::FirstKickOff({type, subType, dayIndex}, Utilities::GetCurTime(), leagueTeamCount);
}

/// The game reads the server's clock, as it does when it starts.
void TakeServersTime(TestServer& server)
{
    // A test that moves the server's clock calls this again before it makes a season for the new
    // day. Otherwise the season would still be dated by the earlier moment.
    GameClock::Set(server.Now());
}

/// The competitions of a new season, as the game makes them.
std::shared_ptr<Competition> NewLeague(const QString& userId, LeagueType type = LeagueType::Iran_Azadegan)
{
    // The league does not depend on the size of another league, hence NoLeague. Cups and
    // tournaments are dated with the number of teams in the season's league instead.
    const DateTime kickOff = FirstKickOff(CompetitionType::League, EnumName(type), SeasonDates::NoLeague);
    return WithNewId(
        std::make_shared<LeagueCompetition>(Field(userId, SeasonClubs::LeagueRivals(type, UserClub)), type, kickOff),
        "league");
}

std::shared_ptr<Competition> NewCup(const QString& userId, LeagueType league = LeagueType::Iran_Azadegan)
{
    // The cup follows from the league, and the bracket size in its configuration decides how many
    // rivals are drawn, so neither is chosen by the caller.
    const CupType type = CompetitionEntryRules::GetCupForLeague(league);
    const int size = CompetitionConfigManager::Data(CompetitionType::Knockout, EnumName(type))->BracketSize;
    const DateTime kickOff = FirstKickOff(CompetitionType::Knockout, EnumName(type), LeagueTeamCount(league));
    return WithNewId(std::make_shared<KnockoutCompetition>(
                         Field(userId, SeasonClubs::CupRivals(league, size, UserClub)), type, kickOff),
                     "cup");
}

/// `dayIndex` is the one that the season gives it: the World Cup's is 1, or 2 in a season with unlocked tournaments.
std::shared_ptr<Competition> NewTournament(const QString& userId,
                                           TournamentType type = TournamentType::AFC_ChallengeLeague,
                                           int leagueTeamCount = LeagueTeamCount(), int dayIndex = 1)
{
    const CompetitionConfigDto& format = *CompetitionConfigManager::Data(CompetitionType::Tournament, EnumName(type));
    // The World Cup is played by nations, so the user's team is a nation there. TournamentRivals
    // and Field must get the same name, or the user's team could also stand among its rivals.
    const QString user = type == TournamentType::FIFA_WorldCup ? UserNation : UserClub;
    return WithNewId(std::make_shared<TournamentCompetition>(
                         Field(userId, SeasonClubs::TournamentRivals(type, format.MaxTournamentTeam(), user), user),
                         GroupStageConfig{format.NumberOfGroups, format.TeamsPerGroup, format.HomeAndAway,
                                          format.QualifiersPerGroup},
                         KnockoutStageConfig{format.BracketSize},
                         FirstKickOff(CompetitionType::Tournament, EnumName(type), leagueTeamCount, dayIndex), type,
                         leagueTeamCount, 7),
                     "tournament");
}

/// The league, its cup, the tournaments that the user has unlocked and the World Cup, which the content has on.
Competitions NewSeason(const QString& userId, LeagueType league = LeagueType::Iran_Azadegan,
                       const std::vector<TournamentType>& unlocked = {})
{
    Competitions season{NewLeague(userId, league), NewCup(userId, league)};
    // The plan also lists the league and the cup, which are already in the season, so only its
    // tournaments are added. Tests rely on the resulting order: the league at index 0, the cup at
    // 1 and, when nothing is unlocked, the World Cup last.
    for (const SeasonPlan::Planned& planned : SeasonPlan::Competitions(league, unlocked, true)) {
        if (planned.type == CompetitionType::Tournament) {
            season.push_back(NewTournament(userId, EnumParser<TournamentType>::Parse(planned.subType),
                                           LeagueTeamCount(league), planned.dayIndex));
        }
    }
    return season;
}

EndMatchDataStruct SeasonUpload(const Competitions& season)
{
    return {.competitions = Images(season)};
}

/// A new account with a season stored, and energy enough for all of it.
struct SeasonHandlers : testing::Test {
    SeasonHandlers()
    {
        server.Register();
        server.Edit([](Account& account) { account.res->energy = 1000; });
        // Must come before the competitions are made. Their kick-offs are read from the game's
        // clock, and the server refuses a new season whose first kick-offs do not fit its own
        // calendar.
        TakeServersTime(server);
        league = NewLeague(server.device);
        cup = NewCup(server.device);
        worldCup = NewTournament(server.device, TournamentType::FIFA_WorldCup);
        Save(Season());
    }

    // The list shares the fixture's competitions and does not copy them. A fixture ended in one of
    // them therefore shows in the next upload made from Season().
    Competitions Season() const { return {league, cup, worldCup}; }

    void Save(const Competitions& saved) { server.Ask<ResourceCollection>(Upload, SeasonUpload(saved)); }

    /// Goes on as another phone, whose club has just been made.
    void NewClub(const QString& device)
    {
        // Only the device and its account change. The members league, cup and worldCup still
        // belong to the former account, so the tests that call this make their own competitions
        // afterwards.
        server.device = device;
        server.Register();
    }

    /// As if every fixture of the user had been played: the season that the server keeps becomes these.
    void Prepare(const Competitions& stored)
    {
        // Writes straight into the stored document, past the checks that an upload meets. An empty
        // list leaves the account without a season, so that a new one may be uploaded.
        server.Transact([&](Call& call) { call.Document<ServerCompetitionsResponse>().competitions = Images(stored); });
    }

    bool IsUsers(const CompactMatchData& fixture) const
    {
        return fixture.HomeId == server.device || fixture.AwayId == server.device;
    }

    /// The user's first open fixture in the season's calendar, which the game plays next.
    std::optional<ScheduledMatch> NextOfUser(const Competitions& season) const
    {
        // The calendar spans all the competitions given, so the next fixture may belong to the cup
        // or a tournament as well as to the league.
        SeasonCalendar calendar;
        calendar.Build(season);
        const auto* next = FindIf(calendar.GetAllMatches(), [&](const ScheduledMatch& match) {
            return !match.IsPlayed() && IsUsers(*match.MatchData);
        });
        // The result is a copy, because the calendar is gone after the return. Its MatchData still
        // refers to the fixture in the season, which is how EndWith changes the season through it.
        // There is no value once the user has played everything.
        return next ? std::optional(*next) : std::nullopt;
    }

    void EndWith(const ScheduledMatch& match, int userGoals, int rivalGoals) const
    {
        // Callers give the user's goals first, while End takes the home side's first. An away win
        // of 3-1 for the user is therefore entered as 1-3.
        const bool atHome = match.HomeTeamUniqueId() == server.device;
        SampleCompetitions::End(*match.MatchData, atHome ? userGoals : rivalGoals, atHome ? rivalGoals : userGoals);
    }

    /// The season's competitions become the server's copies, as the game's do when it loads the season.
    void LoadSeason()
    {
        // Each of the three must be in the stored season, since the result of Find is used without
        // a check. The members are replaced by new objects, so references into the old ones no
        // longer lead to the season.
        const auto stored = StoredSeason().competitions;
        for (std::shared_ptr<Competition>* competition : {&league, &cup, &worldCup})
            *competition = CompetitionSerializer::Unpack(*stored.Find((*competition)->Id));
    }

    /// Ends the first open fixture of the user on that side.
    CompactMatchData& EndUsers(Competition& competition, bool atHome, int userGoals, int rivalGoals)
    {
        // There must be an open fixture of the user on the side asked for, since the result is
        // used unchecked. The reference returned leads into the competition itself, so the caller
        // sees later changes to it.
        const auto* found = FindIf(competition.Matches, [&](const auto& match) {
            return !match->IsEnded && (atHome ? match->HomeId : match->AwayId) == server.device;
        });
        CompactMatchData& fixture = **found;
        SampleCompetitions::End(fixture, atHome ? userGoals : rivalGoals, atHome ? rivalGoals : userGoals);
        return fixture;
    }

    /// A match day as the game plays it: the user's first open fixture in the season's calendar, every fixture of the
    /// clubs due by its day, and then each finish or next round.
    ScheduledMatch PlayDay(const Competitions& season, int userGoals, int rivalGoals)
    {
        // The user must have a fixture left, as the value is taken without a check.
        const ScheduledMatch next = *NextOfUser(season);
        EndWith(next, userGoals, rivalGoals);
        for (const auto& competition : season) {
            for (const auto& match : competition->Matches) {
                // Whole days are compared, so a fixture later on the same day ends too, as do any
                // left open from earlier days. A score of 1-0 leaves no cup tie level.
                if (!match->IsEnded && !IsUsers(*match) &&
                    DateTime{match->BeginTimeStamp}.Date() <= next.KickOff().Date())
                    SampleCompetitions::End(*match, 1, 0);
            }
        }
        // This needs a second pass, after every due fixture has ended, because a next round is
        // made from the results. A competition that has just finished is not advanced.
        for (const auto& competition : season) {
            if (!competition->TryFinish())
                competition->TryAdvance(LeagueTeamCount());
        }
        return next;
    }

    /// The same, and its upload.
    void PlayAndUpload(const Competitions& season, int userGoals, int rivalGoals)
    {
        // PlayDay must come first: GreedyMatch packs the season and reads the score from the
        // fixture, so both must already hold the result of the day.
        const ScheduledMatch day = PlayDay(season, userGoals, rivalGoals);
        server.Ask<ResourceCollection>(Upload, GreedyMatch(season, *day.Competition, *day.MatchData));
    }

    /// The upload of the user's match, which claims far more than anything can pay.
    EndMatchDataStruct GreedyMatch(const Competitions& inSeason, const Competition& competition,
                                   const CompactMatchData& fixture)
    {
        // The rewards are invented, but the statistics are taken from the fixture, which must have
        // ended before this is called. goalsFor holds the home side's goals even when the user
        // plays away, and isHome tells the server whose they are. An away win of 4-1 is sent as
        // 1-4 with isHome false and is heard as 4-1 by the listeners tested further down.
        const QString fortune = Json::Write(ResourceCollection{.gem = Fortune, .coin = Fortune, .t_token = Fortune});
        const LeaderboardTicket ticket{.totalTicket = Fortune, .totalPoints = Fortune};
        return {.competitions = Images(inSeason),
                .matchesRewards = fortune,
                .finishRewards = fortune,
                .leaderboardPoints = Json::Write(LeaderboardEntry{.leagueType = LeagueId, .score = Fortune}),
                .ticket = Json::Write(LeaderboardTicketCollection("", ticket)),
                .matchStats = Json::Write(MatchStats{.competitionType = EnumName(competition.Type),
                                                     .subType = competition.SubType(),
                                                     .isHome = fixture.HomeId == server.device,
                                                     .goalsFor = fixture.HomeGoal,
                                                     .goalsAgainst = fixture.AwayGoal})};
    }

    EndMatchDataStruct GreedyMatch(const CompactMatchData& fixture) { return GreedyMatch(Season(), *league, fixture); }

    ServerCompetitionsResponse StoredSeason()
    {
        return server.Ask<ServerCompetitionsResponse>("RequestToGetCompetition");
    }

    TestServer server;
    std::shared_ptr<Competition> league;
    std::shared_ptr<Competition> cup;
    std::shared_ptr<Competition> worldCup;
};

TEST_F(SeasonHandlers, ASeasonComesBackInOrderAndItsSaveChangesNothingElse)
{
    NewClub("a new club");
    EXPECT_EQ(server.Send("RequestToGetCompetition").data, NoLeague);
    // One unlock belongs to a tournament that the season below plays, the other to the World Cup,
    // so the test can tell a spent unlock from a kept one.
    server.Edit([](Account& account) {
        account.careerStats->stats.UnlockedTournaments = {TournamentType::AFC_ChallengeLeague,
                                                          TournamentType::FIFA_WorldCup};
    });
    Account expected = server.Stored();
    // The unlock that the season plays is spent, and the World Cup's, which is never played from it, is kept.
    expected.careerStats->stats.UnlockedTournaments = {TournamentType::FIFA_WorldCup};
    const Competitions made =
        NewSeason(server.device, LeagueType::Iran_Azadegan, {TournamentType::AFC_ChallengeLeague});

    Save(made);
    // An upload that brings nothing must leave the season just saved as it is. The images and the
    // account's whole record are compared after it, so an unexpected change in either is noticed.
    server.Ask<ResourceCollection>(Upload, EndMatchDataStruct{});

    EXPECT_EQ(StoredSeason().competitions, Images(made));
    EXPECT_EQ(Json::Write(server.Stored().Record()), Json::Write(expected.Record()));
}

TEST_F(SeasonHandlers, AMatchPaysNoMoreThanTheRulesCanAndItsRepeatPaysNothing)
{
    const auto win = SeasonRewards::ForMatch(CompetitionType::League, LeagueId, MatchOutcome::Win);
    const auto loss = SeasonRewards::ForMatch(CompetitionType::League, LeagueId, MatchOutcome::Loss);
    const Account before = server.Stored();

    // A home match pays its reward and the income of the stadium, even when it is lost. The income
    // is worked out for the smallest fanbase, since this account has no career yet.
    const auto home = server.Ask<ResourceCollection>(Upload, GreedyMatch(EndUsers(*league, true, 0, 2)));
    const int income = StadiumRules::HomeIncome(*before.stadium, FanbaseRules::MinFanbase).Coin();
    EXPECT_EQ(home.coin, before.res->coin + loss.coin + income);

    const EndMatchDataStruct awayWin = GreedyMatch(EndUsers(*league, false, 3, 1));
    // The same upload is sent twice and only the second reply is kept. If the repeat paid again,
    // the wallet would be one win too high. The energy must be down by 2 after three uploads, one
    // for each match that was really ended.
    server.Ask<ResourceCollection>(Upload, awayWin);
    const auto away = server.Ask<ResourceCollection>(Upload, awayWin);
    EXPECT_EQ(away.coin, home.coin + win.coin);
    EXPECT_EQ(away.t_token, home.t_token + win.t_token);
    EXPECT_EQ(away.gem, before.res->gem);
    EXPECT_EQ(away.energy, before.res->energy - 2);

    // The expected ticket adds up a 0-2 defeat and a 3-1 win: 3 points, one match won and one
    // lost, 0 + 3 goals scored and 2 + 1 received. Nothing of the claimed fortune may appear in
    // it.
    const LeaderboardTicket ticket{.totalPoints = 3, .matchWon = 1, .matchLost = 1, .goal = 3, .goalReceived = 3};
    EXPECT_EQ(Json::Write<LeaderboardTicket>(*server.Stored().ticket), Json::Write(ticket));
    EXPECT_EQ(server.Stored().gameTimers->firstMatch, 2);
}

TEST_F(SeasonHandlers, AFinishIsPaidOnceEverHoweverItsImagesAreSentAgain)
{
    const int gemsBefore = server.Stored().res->gem;
    // Adds up the gems that the finished competitions owe the user by the shared rules. The
    // competition given as except is left out, which is used below for a cup that has been paid
    // before.
    const auto finishGems = [&](const Competitions& season, const std::shared_ptr<Competition>& except) {
        return Sum(season, [&](const auto& competition) {
            const bool isPaid = competition->IsFinished && competition != except;
            return isPaid ? SeasonRewards::SetFinishLeagueRewardss(*competition, server.device).gem : 0;
        });
    };
    std::vector<OrderedMap<QString>> days;
    int wins = 0;
    // Several competitions may finish before the cup does, so the sums below cover the whole
    // season. The images are taken before each day is played, hence none of them holds the
    // finished cup.
    while (!cup->IsFinished) {
        days.push_back(Images(Season()));
        PlayAndUpload(Season(), 1, 0);
        ++wins;
    }
    const int gems = server.Stored().res->gem;
    // The rise in gems must come from the finishes alone, which means that the gems claimed for
    // each won match were not paid.
    EXPECT_EQ(gems, gemsBefore + finishGems(Season(), nullptr));
    const int placePoints = Sum(Season(), [&](const auto& competition) {
        return competition->IsFinished
                   ? SeasonRewards::PlacePoints(server.Config(), LeagueId, *competition, server.device)
                   : 0;
    });
    // Each day played is one win of the user, worth 3 points in whichever competition it falls.
    // The points for the final places come on top.
    EXPECT_EQ(server.Stored().ticket->totalPoints, 3 * wins + placePoints);

    // Each running image of the cup would take it back; the finished one again, with a lost match, ends nothing.
    for (const auto& running : days)
        EXPECT_TRUE(server.Refuses(Upload, EndMatchDataStruct{.competitions = running}));
    const Account finished = server.Stored();
    // The fixture is the last tie of the cup, which the server already holds as ended. Its
    // statistics are then replaced by a 0-3 defeat, so the upload reports a match that it does not
    // end. It must cost no energy and leave the gems unchanged.
    EndMatchDataStruct lost = GreedyMatch(Season(), *cup, *cup->Matches.back());
    lost.matchStats =
        Json::Write(MatchStats{.competitionType = "Knockout", .subType = cup->SubType(), .goalsAgainst = 3});
    EXPECT_EQ(server.Ask<ResourceCollection>(Upload, lost).gem, gems);
    EXPECT_EQ(server.Stored().res->energy, finished.res->energy);

    // A later season that brings the cup back under its id must play it all again, and its finish pays no more.
    Prepare({});
    // The old cup's id has to be set before the season is saved, so that the server sees it on a
    // competition in which nothing is played.
    const Competitions later = NewSeason(server.device);
    const auto again = later[1];
    again->Id = cup->Id;
    Save(later);
    while (!again->IsFinished)
        PlayAndUpload(later, 1, 0);
    // The other competitions that finished in the later season are still paid. Only the cup with
    // the known id is left out of the expected sum.
    EXPECT_EQ(server.Stored().res->gem, gems + finishGems(later, again));
}

TEST_F(SeasonHandlers, ANewCompetitionHasTheFormOfItsConfigurationWithNothingPlayed)
{
    const QString user = server.device;
    // Gives the competition a fixed id and then applies one change. The competition is altered in
    // place, so every row below starts from a newly made one.
    const auto made = [](std::shared_ptr<Competition> competition, const std::function<void(Competition&)>& change) {
        competition->Id = "made";
        change(*competition);
        return competition;
    };
    // Exchanging the home and away sides keeps the clubs, the dates and the number of fixtures, so
    // the pairing itself has to be checked to notice it.
    const auto swapFirstFixture = [](Competition& competition) {
        std::swap(competition.Matches[0]->HomeId, competition.Matches[0]->AwayId);
    };
    // Each in the place of its kind in a season that would otherwise be taken.
    const std::vector<std::pair<const char*, std::shared_ptr<Competition>>> forms{
        {"a league of four", made(SampleCompetitions::League(4), [&](auto& c) { c.ReplaceTeamUniqueId("A", user); })},
        {"a league without the user", NewLeague("another device")},
        {"a club twice", made(NewLeague(user), [](auto& c) { c.Teams.back()->TeamId = c.Teams[1]->TeamId; })},
        {"the user twice",
         made(NewLeague(user), [&](auto& c) { c.ReplaceTeamUniqueId(c.Teams[1]->TeamUniqueId, user); })},
        {"rounds of its own", made(NewLeague(user), swapFirstFixture)},
        {"the user's first match played",
         made(NewLeague(user), [](auto& c) { SampleCompetitions::End(*c.Matches[0], 9, 0); })},
        {"every match of its clubs played", made(NewLeague(user),
                                                 [&](auto& c) {
                                                     for (const auto& fixture : c.Matches) {
                                                         // The user's own fixtures are left open. The row
                                                         // then shows that results of the other clubs alone
                                                         // are enough to refuse a new season.
                                                         if (fixture->HomeId != user && fixture->AwayId != user)
                                                             SampleCompetitions::End(*fixture, 0, 0);
                                                     }
                                                 })},
        {"a cup of four", made(SampleCompetitions::Cup(4), [&](auto& c) { c.ReplaceTeamUniqueId("A", user); })},
        {"a club drawn twice", made(NewCup(user), [](auto& c) { c.Matches[1]->AwayId = c.Matches[0]->HomeId; })},
        {"groups of another draw", made(NewTournament(user, TournamentType::FIFA_WorldCup), swapFirstFixture)},
    };
    // The season stored by the constructor still has open fixtures of the user, which alone would
    // refuse any new season. With it gone, a refusal can be put down to the fault being tried.
    Prepare({});
    for (const auto& [name, competition] : forms) {
        Competitions season = NewSeason(user);
        *FindIf(season, [&](const auto& each) { return each->Type == competition->Type; }) = competition;
        EXPECT_TRUE(server.Refuses(Upload, SeasonUpload(season))) << name;
        EXPECT_EQ(server.Send("RequestToGetCompetition").data, NoLeague) << name;
    }
    // The same kind of season without a fault must be taken. Without this check the loop would
    // also pass on a server that refused every season.
    EXPECT_FALSE(server.Refuses(Upload, SeasonUpload(NewSeason(user))));
}

TEST_F(SeasonHandlers, ANewSeasonIsDatedByItsLeagueAndTheRoundsThatFollowAreDatedAlike)
{
    const QString user = server.device;
    const auto dated = [](std::shared_ptr<Competition> competition, const std::function<void(Competition&)>& change) {
        change(*competition);
        return competition;
    };
    // A fixture of two clubs from the last match day onto the first, where the first upload could end it.
    const auto lastOntoFirst = [&](Competition& competition) {
        // Only fixtures between two other clubs are considered, so the user's own dates stay
        // right. The last of them gets the date of the first fixture, while its pairing is left as
        // it was.
        const auto clubs = Filter(competition.Matches, [&](const auto& m) { return !IsUsers(*m); });
        clubs.back()->BeginTimeStamp = competition.Matches.front()->BeginTimeStamp;
    };
    const std::vector<std::pair<const char*, std::shared_ptr<Competition>>> faults{
        {"a league's last round on its first day", dated(NewLeague(user), lastOntoFirst)},
        {"a World Cup's last matchday on its first",
         dated(NewTournament(user, TournamentType::FIFA_WorldCup), lastOntoFirst)},
        {"a World Cup spaced as if the season had no league",
         NewTournament(user, TournamentType::FIFA_WorldCup, SeasonDates::NoLeague)},
    };
    Prepare({});
    for (const auto& [name, competition] : faults) {
        Competitions season = NewSeason(user);
        *FindIf(season, [&](const auto& each) { return each->Type == competition->Type; }) = competition;
        // The message is checked as well as the refusal, because a wrong spacing must be told
        // apart from a wrong first kick-off, which has another text.
        EXPECT_EQ(
            server.Send(Upload, SeasonUpload(season)).error,
            "تاریخ بازی‌های این رقابت با تقویم فصل یکی نیست: فاصله دورها را تعداد تیم‌های لیگ فصل تعیین می‌کند.")
            << name;
        EXPECT_EQ(server.Send("RequestToGetCompetition").data, NoLeague) << name;
    }

    // The season as the game dates it, and each round that the server then makes as the game makes it.
    const Competitions season = NewSeason(user);
    Save(season);
    // This local name hides the fixture's member, which belongs to the season stored by the
    // constructor and not to the one played here.
    const auto& worldCup = season.back();
    while (!worldCup->IsFinished)
        PlayAndUpload(season, 1, 0);
    // Equal images mean that the later rounds agree as well, in their pairings and their dates,
    // and not just the fixtures that were in the first upload.
    EXPECT_EQ(StoredSeason().competitions, Images(season));
}

TEST_F(SeasonHandlers, ANewSeasonKicksOffAsTheGamesRuleSaysOnTheDayThatTheGameMakesIt)
{
    const QString user = server.device;
    // The whole competition moves, so that its later rounds keep their spacing.
    const auto moved = [](std::shared_ptr<Competition> competition, TimeSpan by) {
        // Every fixture moves by the same number of ticks. The distances between rounds stay
        // right, so only the check of the first kick-off can refuse the competition. The object is
        // changed in place, which is why the rows below make a new one for each use.
        for (const auto& fixture : competition->Matches)
            fixture->BeginTimeStamp += by.ticks;
        return competition;
    };
    const auto firstKickOff = [](const Competition& competition) {
        return DateTime{competition.Matches.front()->BeginTimeStamp};
    };
    const DateTime leaguesEnd{NewLeague(user)->Matches.back()->BeginTimeStamp};
    const auto worldCup = [&] { return NewTournament(user, TournamentType::FIFA_WorldCup); };
    // The shifts differ in what they leave intact. 364 days are 52 whole weeks, so the cup still
    // starts on the right weekday, as does the World Cup that is 7 days early; there the date
    // itself must be compared. The shift by a difference of two kick-offs puts the first fixture
    // on a chosen moment, such as the earliest date of all or the day after the league's end.
    const std::vector<std::pair<const char*, std::shared_ptr<Competition>>> faults{
        {"a league a day late, on a Saturday", moved(NewLeague(user), TimeSpan::Days(1))},
        {"a league ten years back", moved(NewLeague(user), TimeSpan::Days(-3652))},
        {"a league a hundred years ahead", moved(NewLeague(user), TimeSpan::Days(36524))},
        {"a cup's first round a year off", moved(NewCup(user), TimeSpan::Days(364))},
        {"a cup's first round in the first year", moved(NewCup(user), DateTime{} - firstKickOff(*NewCup(user)))},
        {"a World Cup's first matchday after the league's last",
         moved(worldCup(), leaguesEnd + TimeSpan::Days(1) - firstKickOff(*worldCup()))},
        {"a World Cup a week early", moved(worldCup(), TimeSpan::Days(-7))},
    };
    Prepare({});
    for (const auto& [name, competition] : faults) {
        Competitions season = NewSeason(user);
        *FindIf(season, [&](const auto& each) { return each->Type == competition->Type; }) = competition;
        EXPECT_EQ(server.Send(Upload, SeasonUpload(season)).error, OtherFirstKickOffs) << name;
        EXPECT_EQ(server.Send("RequestToGetCompetition").data, NoLeague) << name;
    }

    // A game that has held its configuration since before midnight may have made its season on the day before. On a
    // Friday that gives its league another week.
    const DateTime now = server.Now();
    // One day is added before the next Friday is looked up, so that there is time to move the
    // clock forward to just before it and past it.
    const DateTime friday = SeasonDates::NextFriday(now + TimeSpan::Days(1)).Date();
    const auto madeAt = [&](DateTime moment) {
        GameClock::Set(moment);
        return SeasonUpload(NewSeason(user));
    };
    const DateTime thursdayNight = friday - TimeSpan::Minutes(1);
    // Guards the premise of the test: made one minute before midnight, the league starts a full
    // week earlier than when it is made on the Friday. The two seasons therefore cannot be
    // mistaken for each other.
    ASSERT_EQ(SeasonDates::NextFriday(friday), SeasonDates::NextFriday(thursdayNight) + TimeSpan::Days(7));
    // The fetch must happen before the clock moves. It is what shows the server that this game may
    // have been running since the day before.
    server.Config();
    server.AdvanceClock(friday + TimeSpan::Minutes(1) - now);
    EXPECT_FALSE(server.Refuses(Upload, madeAt(thursdayNight)));

    // One that fetched it after midnight made its season after midnight too.
    Prepare({});
    // The clock already stands on Friday, so this later fetch takes the place of the earlier one.
    // The season from Thursday night, taken a moment ago, must now be refused.
    server.Config();
    EXPECT_EQ(server.Send(Upload, madeAt(thursdayNight)).error, OtherFirstKickOffs);
    EXPECT_FALSE(server.Refuses(Upload, madeAt(server.Now())));
}

TEST_F(SeasonHandlers, ANewClubOrAnOlderAccountMayDateItsSeasonByTheDayBeforeWhenItsGameCanHaveRunSinceThen)
{
    // A separate process serves the same data folder, and requests are posted to it directly. The
    // test can so decide for each device whether a configuration was fetched, and when. The clock
    // is still moved through server, and the process has to follow it.
    ServerProcess process(server.DataFolder());
    process.Start();
    const auto send = [&](const QString& device, const QString& name, const QString& data = {}) {
        return RawHttp::Post(QUrl(process.Address()), RawHttp::Envelope(name, data, device));
    };
    const auto registers = [&](const char* device) {
        // The assertion leaves this lambda only, so a failed registration is reported while the
        // test itself goes on.
        ASSERT_FALSE(send(device, "RegisterTeamV2", Json::Write(TestServer::NewClub())).IsFailure()) << device;
    };
    const DateTime friday = SeasonDates::NextFriday(server.Now() + TimeSpan::Days(1)).Date();
    const auto clockAt = [&](DateTime moment) { server.AdvanceClock(moment - server.Now()); };
    const auto seasonMadeAt = [&](DateTime moment, const QString& device) {
        GameClock::Set(moment);
        return Json::Write(SeasonUpload(NewSeason(device)));
    };
    // The two moments lie five minutes apart on either side of midnight. A season made at the
    // first is dated a week before one made at the second.
    const DateTime thursdayNight = friday - TimeSpan::Minutes(3);
    const DateTime fridayMorning = friday + TimeSpan::Minutes(2);

    // A new club's game fetches its configuration before the club is registered; an account from before fetches
    // were noted has none noted.
    clockAt(thursdayNight);
    // The order is the subject here. One device fetches on Thursday and registers on Friday; the
    // other registers on Thursday and fetches nothing. Each has proof from before midnight, the
    // first by its fetch and the second by its account.
    ASSERT_FALSE(send("fetched, then registered after midnight", "GetGameConfigV2").IsFailure());
    registers("registered before midnight, with no fetch noted");
    clockAt(fridayMorning);
    registers("fetched, then registered after midnight");
    for (const char* device :
         {"fetched, then registered after midnight", "registered before midnight, with no fetch noted"}) {
        EXPECT_EQ(send(device, Upload, seasonMadeAt(thursdayNight, device)).error, QString()) << device;
    }

    // Neither may when its game can only have started after midnight.
    send("fetched after midnight", "GetGameConfigV2");
    registers("fetched after midnight");
    registers("registered after midnight, with no fetch noted");
    for (const char* device : {"fetched after midnight", "registered after midnight, with no fetch noted"}) {
        // The device is refused first with the season of the day before and then taken with that
        // of the day itself. The refusal must not leave anything behind that would block the
        // second upload.
        EXPECT_EQ(send(device, Upload, seasonMadeAt(thursdayNight, device)).error, OtherFirstKickOffs) << device;
        EXPECT_EQ(send(device, Upload, seasonMadeAt(fridayMorning, device)).error, QString()) << device;
    }
}

TEST_F(SeasonHandlers, AUserWhoseClubTheLeagueListsTakesItsPlace)
{
    // Any club that the league lists would do; the first is taken, and the user plays as that club
    // instead of UserClub.
    const QString own = TeamDataHolder::LoadLeagueData(LeagueType::Iran_Azadegan).team.front().name_en;
    // Only the league is exchanged in an otherwise fit season. It keeps the kick-off of the league
    // it replaces, so the choice of rivals is the only thing that can decide between the two
    // uploads.
    const auto seasonWith = [&](const SeasonClubs::Clubs& rivals) {
        Competitions season = NewSeason(server.device);
        season[0] =
            WithNewId(std::make_shared<LeagueCompetition>(Field(server.device, rivals, own), LeagueType::Iran_Azadegan,
                                                          DateTime{season[0]->Matches[0]->BeginTimeStamp}),
                      "league");
        return SeasonUpload(season);
    };
    Prepare({});
    // As the last of the league made room, the user's club would meet itself.
    EXPECT_TRUE(server.Refuses(Upload, seasonWith(SeasonClubs::LeagueRivals(LeagueType::Iran_Azadegan, UserClub))));
    EXPECT_FALSE(server.Refuses(Upload, seasonWith(SeasonClubs::LeagueRivals(LeagueType::Iran_Azadegan, own))));
}

TEST_F(SeasonHandlers, AStoredCompetitionNeverGoesBack)
{
    const auto ended = [](Competition& competition) {
        return *FindIf(competition.Matches, [](const auto& m) { return m->IsEnded; });
    };
    // The faults need a tie of the cup that has already ended, and ended() relies on finding one.
    // Days are therefore played until the cup has had its first round.
    while (std::ranges::none_of(cup->Matches, [](const auto& m) { return m->IsEnded; }))
        PlayAndUpload(Season(), 2, 1);
    const auto saved = StoredSeason().competitions;

    const std::vector<std::pair<const char*, std::function<void(Competition&)>>> faults{
        {"an ended tie reopened", [&](auto& c) { ended(c)->IsEnded = false; }},
        {"an ended tie with another score", [&](auto& c) { ended(c)->AwayGoal = 7; }},
        {"a tie of its own",
         [](auto& c) { c.Matches.push_back(std::make_shared<CompactMatchData>(*c.Matches.back())); }},
        {"a round that its winners do not make",
         [](auto& c) { std::swap(c.Matches.back()->HomeId, c.Matches.back()->AwayId); }},
        {"a team of its own", [](auto& c) { c.ReplaceTeamUniqueId(c.Teams.back()->TeamUniqueId, "stranger"); }},
        {"a finish that is not yet", [](auto& c) { c.IsFinished = true; }},
    };
    for (const auto& [name, fault] : faults) {
        // Each fault gets a copy unpacked from the cup's own image, so the faults do not add up
        // and the fixture's cup stays in step with the stored one.
        const auto sent = CompetitionSerializer::Unpack(Images({cup}).begin()->second);
        fault(*sent);
        // The league and the World Cup go along exactly as they are stored, which leaves the
        // altered cup as the sole reason for a refusal.
        EXPECT_TRUE(server.Refuses(Upload, SeasonUpload({league, sent, worldCup}))) << name;
        EXPECT_EQ(StoredSeason().competitions, saved) << name;
    }
}

TEST_F(SeasonHandlers, ASeasonIsALeagueThatTheClubMayJoinWithWhatComesWithIt)
{
    NewClub("a new club");
    const QString user = server.device;
    const auto worldCup = [&] { return NewTournament(user, TournamentType::FIFA_WorldCup); };
    // Each row is built of competitions that are well formed in themselves. What is wrong is the
    // combination, or that this club may not enter the league.
    const std::vector<std::pair<const char*, Competitions>> seasons{
        {"the top cup alone", {NewCup(user, LeagueType::English_PermierLeague)}},
        {"the first league's cup alone", {NewCup(user)}},
        {"the league without its cup", {NewLeague(user), worldCup()}},
        {"the cup of another league", {NewLeague(user), NewCup(user, LeagueType::StarsLeague), worldCup()}},
        {"no World Cup, which is on", {NewLeague(user), NewCup(user)}},
        {"a second league",
         {NewLeague(user), NewLeague(user, LeagueType::Iran_PermierLeague), NewCup(user), worldCup()}},
        {"a tournament that is not unlocked",
         NewSeason(user, LeagueType::Iran_Azadegan, {TournamentType::AFC_ChallengeLeague})},
        {"the top league for a new club", NewSeason(user, LeagueType::English_PermierLeague)},
        {"a league that asks for a title", NewSeason(user, LeagueType::Iran_PermierLeague)},
    };
    for (const auto& [name, season] : seasons) {
        EXPECT_TRUE(server.Refuses(Upload, SeasonUpload(season))) << name;
        EXPECT_EQ(server.Send("RequestToGetCompetition").data, NoLeague) << name;
    }

    // Power alone does not open a league that asks for a title, which the server must hold.
    server.Edit(TestServer::GiveStrongestSquad);
    const Competitions season = NewSeason(user, LeagueType::Iran_PermierLeague);
    EXPECT_TRUE(server.Refuses(Upload, SeasonUpload(season)));
    // The season is the very one that was refused just above. The single title in Iran_Azadegan is
    // the only thing that changes before it is sent again.
    server.Edit([](Account& account) {
        account.careerStats->stats.Entries = {{.CompetitionId = "Iran_Azadegan", .Titles = 1}};
    });
    EXPECT_FALSE(server.Refuses(Upload, SeasonUpload(season)));
}

TEST_F(SeasonHandlers, APowerIsThatOfTheStoredLineUpWithEachStarterAtThePlaceOfHisSlot)
{
    NewClub("a new club");
    constexpr LeagueType League = LeagueType::Iran_PermierLeague;
    const int needed = TeamDataHolder::LoadLeagueData(League).powerRequeired;
    server.Edit([&](Account& account) {
        // The title is given as well, because this league asks for one. Without it the season
        // would be refused for that reason and the power would not be tested at all.
        TestServer::GiveMisplacedSquad(account, needed);
        account.careerStats->stats.Entries = {{.CompetitionId = "Iran_Azadegan", .Titles = 1}};
    });
    const Account misplaced = server.Stored();
    const Squad squad = Squad::FromServer(*misplaced.squad);
    const int power = LineUpPower::Of(squad, EnumParser<FormationType>::Parse(misplaced.team->formationType));
    // The two assertions hold the case together: by the players' own ratings the squad is strong
    // enough, but not when each starter is rated in his slot. A server that looked at the squad's
    // overall would let this season in.
    ASSERT_LT(power, needed);
    ASSERT_GE(squad.SquadOverall(), needed);

    const Competitions season = NewSeason(server.device, League);
    EXPECT_EQ(server.Send(Upload, SeasonUpload(season)).error,
              "قدرت کل شما کمتر از حد مجاز برای شرکت در این رقابت است.");
    // The same eleven stand in other slots, and nothing else is changed. That this opens the
    // league shows that the places decide.
    server.Edit(TestServer::ReverseTheEleven);
    EXPECT_FALSE(server.Refuses(Upload, SeasonUpload(season)));
}

TEST_F(SeasonHandlers, ANewSeasonWaitsUntilTheUserHasNoFixtureLeftToPlay)
{
    server.Ask<ResourceCollection>(Upload, GreedyMatch(EndUsers(*league, true, 1, 0)));
    const auto running = StoredSeason().competitions;
    // One played match is not enough to make room: the user still has open fixtures in the stored
    // season.
    EXPECT_TRUE(server.Refuses(Upload, SeasonUpload(NewSeason(server.device))));
    EXPECT_EQ(StoredSeason().competitions, running);

    // The clubs may still have fixtures to play, as in a bracket that goes on without the user.
    for (const auto& fixture : league->Matches) {
        // Only the user's fixtures end here. Those of the other clubs stay open on purpose.
        if (IsUsers(*fixture) && !fixture->IsEnded)
            SampleCompetitions::End(*fixture, 2, 0);
    }
    Prepare({league});
    // Shows that the league is not over by its own rule. The new season below is therefore taken
    // because the user has no open fixture, and not because the league has finished.
    EXPECT_FALSE(league->TryFinish());
    const Competitions next = NewSeason(server.device);
    Save(next);
    EXPECT_EQ(StoredSeason().competitions, Images(next));
}

TEST_F(SeasonHandlers, ARunningLeagueLeftOutOfAnUploadIsNeitherDroppedNorMadeAnew)
{
    // The copy has to be taken before the next line ends a fixture, since it stands for the league
    // as it was before the defeat.
    const Competitions fresh{CompetitionSerializer::Unpack(Images({league}).begin()->second)};
    server.Ask<ResourceCollection>(Upload, GreedyMatch(EndUsers(*league, true, 0, 3)));
    const auto saved = StoredSeason().competitions;

    const auto underNewId = WithNewId(CompetitionSerializer::Unpack(Images(fresh).begin()->second), "league");
    // Each of these uploads would make the 0-3 defeat disappear, either by leaving the league out
    // or by sending one in which it was not played.
    const std::vector<std::pair<const char*, Competitions>> uploads{
        {"left out", {cup, worldCup}},
        {"nothing at all", {}},
        {"sent again with its loss undone", {fresh.front(), cup, worldCup}},
        {"under a new id with its loss undone", {underNewId, cup, worldCup}},
        {"in a season of its own",
         {underNewId, NewCup(server.device), NewTournament(server.device, TournamentType::FIFA_WorldCup)}},
    };
    for (const auto& [name, sent] : uploads) {
        EXPECT_TRUE(server.Refuses(Upload, SeasonUpload(sent))) << name;
        EXPECT_EQ(StoredSeason().competitions, saved) << name;
    }

    // Once it is over, it may go.
    league->IsFinished = true;
    // The fixtures must be ended along with the flag, so that the stored league is over in every
    // respect. The upload that was refused as "left out" is then taken.
    for (const auto& fixture : league->Matches)
        SampleCompetitions::End(*fixture, 0, 0);
    Prepare(Season());
    EXPECT_FALSE(server.Refuses(Upload, SeasonUpload({cup, worldCup})));
}

TEST_F(SeasonHandlers, TheCareerIsWhatTheServerHasBookedAndWhatTheAccountHeldBefore)
{
    // What the game sends is not taken, nor are titles of the older form that it makes up.
    const UserCareerStats forged{.Entries = {{.CompetitionId = "Iran_Azadegan", .Matches = 99, .Titles = 9}},
                                 .UnlockedTournaments = {TournamentType::UEFA_ChampionsLeague}};
    // Titles can also be claimed in the older totals, which would be turned into career lines.
    // They are sent first, then the new form, and the stored career must still be as empty as a
    // default one.
    UserGameplayData gameplay;
    gameplay.gameplay.totalTrophy.Add("offlineLeague", {.English_PermierLeague = 3, .Iran_Azadegan = 3});
    server.Send("UpdateGameplayData", gameplay);
    server.Ask<ResourceCollection>(Upload, EndMatchDataStruct{.careerStats = PlainJson::Write(forged)});
    EXPECT_EQ(Json::Write(server.Stored().careerStats->stats), Json::Write(UserCareerStats{}));

    // The league alone, whose titles and unlocks are looked at here.
    Prepare({league});
    int played = 0;
    while (!league->IsFinished) {
        PlayAndUpload({league}, 2, 1);
        ++played;
    }
    const UserCareerStats career = server.Stored().careerStats->stats;
    ASSERT_EQ(career.Entries.size(), 1);
    const CompetitionStatEntry& line = career.Entries.front();
    // Every match ends 2-1 for the user, so the goals scored are twice the number of matches and
    // the goals received equal to it. The league won counts as exactly one title.
    EXPECT_EQ(std::tuple(line.CompetitionId, line.Matches, line.Wins, line.GoalsFor, line.GoalsAgainst, line.Titles),
              std::tuple(QString(LeagueId), played, played, 2 * played, played, 1));
    const auto unlocked = TournamentUnlockRules::CheckUnlocks(*league, server.device);
    // The next part needs an unlock. If the rules gave none for this league, the comparison would
    // hold for two empty lists and prove nothing.
    ASSERT_FALSE(unlocked.empty());
    EXPECT_EQ(career.UnlockedTournaments, unlocked);

    // The next season plays what the league has unlocked, and spends it.
    Prepare({league});
    // A season that leaves the unlocked tournament out is refused, so the unlock cannot be saved
    // up for later. With it the season is taken, and the list of unlocks must be empty afterwards.
    EXPECT_TRUE(server.Refuses(Upload, SeasonUpload(NewSeason(server.device))));
    Save(NewSeason(server.device, LeagueType::Iran_Azadegan, unlocked));
    EXPECT_TRUE(server.Stored().careerStats->stats.UnlockedTournaments.empty());
    EXPECT_EQ(server.Stored().careerStats->stats.Entries.size(), 1);
}

TEST_F(SeasonHandlers, AnOlderAccountsTotalsBecomeItsFirstCareerLinesOnceAndItsFansAtOnce)
{
    NewClub("an older club");
    server.Edit([](Account& account) {
        GameplayStruct& older = account.gameplayData->gameplay;
        // All 100 matches were won, and the titles lie in two kinds of competition. The conversion
        // makes one line for each of them, hence the two entries asserted below.
        older.totalMatch = older.matchWon = 100;
        older.totalTrophy.Add("offlineLeague", {.Iran_Azadegan = 3});
        older.totalTrophy.Add("offlineKnockout", {.Iran_Azadegan = 1});
    });
    const UserCareerStats migrated = CareerStatsConverter::Convert(server.Stored().gameplayData->gameplay);
    ASSERT_EQ(migrated.Entries.size(), 2);
    // The totals that the lines are made of are the server's, whatever is sent before.
    UserGameplayData raised{.gameplay = server.Stored().gameplayData->gameplay};
    // A million matches are claimed before the conversion has taken place. The request is answered
    // with "done", but the lines must still come from the totals stored before, as the comparison
    // below shows.
    raised.gameplay.totalMatch = raised.gameplay.matchWon = 1'000'000;
    EXPECT_EQ(server.Send("UpdateGameplayData", raised).data, "done");
    // As the game's migration sends them, or anything else in their place.
    server.Ask<ResourceCollection>(Upload, EndMatchDataStruct{.careerStats = PlainJson::Write(UserCareerStats{})});
    EXPECT_EQ(Json::Write(server.Stored().careerStats->stats.Entries), Json::Write(migrated.Entries));

    // The titles held open the league that asks for one.
    server.Edit(TestServer::GiveStrongestSquad);
    const Competitions season = NewSeason(server.device, LeagueType::Iran_PermierLeague);
    EXPECT_FALSE(server.Refuses(Upload, SeasonUpload(season)));
    // Saving another season must not run the conversion a second time, which could add the same
    // lines again.
    EXPECT_EQ(Json::Write(server.Stored().careerStats->stats.Entries), Json::Write(migrated.Entries));

    // Its first home match already draws the crowd that the game counts from those lines.
    const Account before = server.Stored();
    const int fans = FanbaseRules::Fanbase(migrated);
    // With the smallest fanbase the income would be the same whether or not the career was
    // counted, and the sum at the end could not show the difference.
    ASSERT_GT(fans, FanbaseRules::MinFanbase);
    // The fixture is ended while the arguments are worked out, before GreedyMatch packs the
    // season, so the images already hold the 1-0.
    EndMatchDataStruct home = GreedyMatch(season, *season[0], EndUsers(*season[0], true, 1, 0));
    // GreedyMatch claims points for the board of LeagueId, but this season plays another league.
    // Points for a board other than the season's own are refused, so the claim is removed.
    home.leaderboardPoints.clear();
    const auto win = SeasonRewards::ForMatch(CompetitionType::League, "Iran_PermierLeague", MatchOutcome::Win);
    EXPECT_EQ(server.Ask<ResourceCollection>(Upload, home).coin,
              before.res->coin + win.coin + StadiumRules::HomeIncome(*before.stadium, fans).Coin());
}

TEST_F(SeasonHandlers, AnUploadEndsAtMostTheOneFixtureOfTheUserThatItReports)
{
    const auto saved = StoredSeason().competitions;
    // A copy and not a reference: the loop below replaces the league with another object, and the
    // first fixture is still needed after it.
    const CompactMatchData first = EndUsers(*league, true, 2, 0);
    const std::vector<std::pair<const char*, std::function<void(EndMatchDataStruct&, MatchStats&)>>> faults{
        {"no match reported", [](auto& match, auto&) { match.matchStats.clear(); }},
        {"another score", [](auto&, auto& stats) { stats.goalsFor = 3; }},
        {"the other side", [](auto&, auto& stats) { stats.isHome = false; }},
        {"another competition", [](auto&, auto& stats) { stats.competitionType = "Knockout"; }},
        {"a second match of the user",
         [&](auto& match, auto&) {
             // This fault ends a further fixture in the shared league, unlike the others, which
             // alter just the upload. The images have to be made again after it.
             EndUsers(*league, false, 1, 0);
             match.competitions = Images(Season());
         }},
    };
    for (const auto& [name, fault] : faults) {
        // Holds the league as it is with the first match ended. It is put back after each case, so
        // the second match ended by the last one does not reach the upload that is meant to pass.
        const auto before = CompetitionSerializer::Unpack(Images({league}).begin()->second);
        EndMatchDataStruct match = GreedyMatch(first);
        MatchStats stats = Json::Read<MatchStats>(match.matchStats);
        fault(match, stats);
        // The case without a report has emptied the statistics on purpose, and writing them back
        // would undo its fault.
        if (!match.matchStats.isEmpty())
            match.matchStats = Json::Write(stats);
        EXPECT_TRUE(server.Refuses(Upload, match)) << name;
        EXPECT_EQ(StoredSeason().competitions, saved) << name;
        league = before;
    }

    // The computer clubs end the fixtures of that day with it.
    for (const auto& match : league->Matches) {
        // The fixtures up to the user's kick-off end without goals. This is the part of an upload
        // that may change besides the user's own match.
        if (!match->IsEnded && !IsUsers(*match) && match->BeginTimeStamp <= first.BeginTimeStamp)
            SampleCompetitions::End(*match, 0, 0);
    }
    const int energy = server.Stored().res->energy;
    // The energy is read after the refused uploads, and the one that is taken lowers it by 1
    // although it ends several fixtures of other clubs.
    EXPECT_EQ(server.Ask<ResourceCollection>(Upload, GreedyMatch(first)).energy, energy - 1);
    EXPECT_EQ(StoredSeason().competitions, Images(Season()));
}

TEST_F(SeasonHandlers, AnUploadEndsTheUsersFirstOpenFixtureInTheOrderOfTheSeasonsCalendar)
{
    constexpr auto NotInOrder =
        "بازی‌های شما به ترتیب تقویم فصل انجام می‌شوند: اول بازی زودتر.";
    const auto saved = StoredSeason().competitions;
    // The day of that fixture of the user, with every fixture of the clubs up to it and the rounds that follow.
    const auto dayOf = [&](const std::function<std::shared_ptr<CompactMatchData>(const Competitions&)>& pick) {
        const Competitions season =
            Map(Season(), [&](const auto& each) { return CompetitionSerializer::Unpack(*saved.Find(each->Id)); });
        const auto fixture = pick(season);
        SampleCompetitions::End(*fixture, 1, 0);
        for (const auto& competition : season) {
            for (const auto& match : competition->Matches) {
                if (!match->IsEnded && !IsUsers(*match) && match->BeginTimeStamp <= fixture->BeginTimeStamp)
                    SampleCompetitions::End(*match, 1, 0);
            }
            if (!competition->TryFinish())
                competition->TryAdvance(LeagueTeamCount());
        }
        // The picked fixture is looked up by its pointer to find the competition to report, since
        // the caller names the fixture alone.
        const auto& competition = *FindIf(season, [&](const auto& each) { return Contains(each->Matches, fixture); });
        return GreedyMatch(season, *competition, *fixture);
    };
    const auto usersIn = [&](const Competition& competition) {
        return Filter(competition.Matches, [&](const auto& m) { return IsUsers(*m); });
    };
    // The second match of the league is the closest miss: just one earlier fixture has been passed
    // over. The cup's first shows that the order also holds between competitions and not merely
    // within one.
    const std::vector<std::pair<const char*, EndMatchDataStruct>> uploads{
        {"the last of the league", dayOf([&](const auto& season) { return usersIn(*season[0]).back(); })},
        {"the second of the league", dayOf([&](const auto& season) { return usersIn(*season[0])[1]; })},
        {"the cup's first, weeks after the league's",
         dayOf([&](const auto& season) { return usersIn(*season[1])[0]; })},
    };
    for (const auto& [name, upload] : uploads) {
        EXPECT_EQ(server.Send(Upload, upload).error, NotInOrder) << name;
        EXPECT_EQ(StoredSeason().competitions, saved) << name;
    }

    // The game's own order, across the competitions, is taken to the end of the season.
    while (NextOfUser(Season()))
        PlayAndUpload(Season(), 1, 0);
    // Reaching this point with equal images means that the order in which SeasonCalendar lists the
    // fixtures is the one that the server follows, through the later rounds as well.
    EXPECT_EQ(StoredSeason().competitions, Images(Season()));
}

TEST_F(SeasonHandlers, TheClubsEndTheirFixturesOnTheDayThatReachesThemAsTheHeadlessEngineCan)
{
    const auto dayOf = [](const CompactMatchData& fixture) { return DateTime{fixture.BeginTimeStamp}.Date(); };
    // Lists the open fixtures between two other clubs whose day passes the test given. Cases below
    // take the first entry without a check, so there must be one on the days that they ask for.
    const auto clubsFixtures = [&](const Competition& competition, const std::function<bool(DateTime)>& onDay) {
        return Filter(competition.Matches,
                      [&](const auto& m) { return !m->IsEnded && !IsUsers(*m) && onDay(dayOf(*m)); });
    };
    const int most = ChanceCalculator::MostChances;
    using Fault = std::function<void(Competition & league, Competition & cup, const CompactMatchData& user)>;
    // The tests returned refer to the user's fixture and do not copy it, so they must be used
    // while that fixture is alive.
    const auto sameDay = [&](const CompactMatchData& user) { return [&](DateTime day) { return day == dayOf(user); }; };
    const auto later = [&](const CompactMatchData& user) { return [&](DateTime day) { return day > dayOf(user); }; };
    // The user's next match day in a copy of the season that the server keeps, with the fault.
    const auto play = [&](const Fault& fault) {
        const auto saved = StoredSeason().competitions;
        const auto copy = [&](const auto& competition) {
            return CompetitionSerializer::Unpack(*saved.Find(competition->Id));
        };
        // Works on copies, so that a refused upload leaves the fixture's own competitions
        // untouched. The fault is applied after the user's match has ended and before the season
        // is packed.
        const Competitions season{copy(league), copy(cup), copy(worldCup)};
        const ScheduledMatch next = *NextOfUser(season);
        EndWith(next, 1, 0);
        fault(*season[0], *season[1], *next.MatchData);
        return GreedyMatch(season, *next.Competition, *next.MatchData);
    };
    const auto refused = [&](const char* name, const Fault& fault) {
        const auto saved = StoredSeason().competitions;
        EXPECT_TRUE(server.Refuses(Upload, play(fault))) << name;
        EXPECT_EQ(StoredSeason().competitions, saved) << name;
    };

    // The first day is the league's.
    refused("a fixture of a later day", [&](auto& l, auto&, const auto& user) {
        SampleCompetitions::End(*clubsFixtures(l, later(user))[0], 1, 0);
    });
    refused("a fixture moved to the day", [&](auto& l, auto&, const auto& user) {
        CompactMatchData& moved = *clubsFixtures(l, later(user))[0];
        // Both fixtures now have the same date in the upload. To refuse this the server has to go
        // by the date in its own copy, as the uploaded one looks right.
        moved.BeginTimeStamp = user.BeginTimeStamp;
        SampleCompetitions::End(moved, 1, 0);
    });
    refused("more goals than a side can have", [&](auto& l, auto&, const auto& user) {
        // One goal above the limit is refused, and the next upload, with exactly the limit on both
        // sides, is taken. Together they fix the boundary.
        SampleCompetitions::End(*clubsFixtures(l, sameDay(user))[0], most + 1, 0);
    });
    // The most that the engine scores in ninety minutes.
    EXPECT_FALSE(server.Refuses(Upload, play([&](auto& l, auto&, const auto& user) {
                                    for (const auto& fixture : clubsFixtures(l, sameDay(user)))
                                        SampleCompetitions::End(*fixture, most, most);
                                })));

    // The cup's first round, with extra time.
    LoadSeason();
    // The upload taken above was made from a copy, so LoadSeason had to bring the members up to
    // the server's state first. Days are then played until the user's next match is in the cup.
    while (NextOfUser(Season())->Competition != cup)
        PlayAndUpload(Season(), 1, 0);
    refused("a tie left level", [&](auto&, auto& c, const auto& user) {
        // A knockout tie needs a winner, so a score of 2-2 cannot be its result.
        SampleCompetitions::End(*clubsFixtures(c, sameDay(user))[0], 2, 2);
    });
    refused("more goals than extra time gives", [&](auto&, auto& c, const auto& user) {
        // In a tie the limit is higher by the chances of extra time. This score is one above that
        // sum, while the upload below reaches it exactly and is taken.
        SampleCompetitions::End(*clubsFixtures(c, sameDay(user))[0],
                                most + MatchSimulatorEngine::MostExtraTimeChances + 1, most);
    });
    EXPECT_FALSE(server.Refuses(Upload, play([&](auto&, auto& c, const auto& user) {
                                    for (const auto& tie : clubsFixtures(c, sameDay(user)))
                                        SampleCompetitions::End(*tie, most + MatchSimulatorEngine::MostExtraTimeChances,
                                                                most);
                                })));

    // Once the user has no fixture left, the game plays out the rest, such as the cup that the user has gone out of.
    for (const auto& tie : cup->Matches) {
        const bool isUserAtHome = tie->HomeId == server.device;
        // The truth values serve as goals. With the user at home the score is 0-1 and otherwise
        // 1-0, so the user loses either way and ties between other clubs go to the home side.
        SampleCompetitions::End(*tie, !isUserAtHome, isUserAtHome);
    }
    ASSERT_TRUE(cup->TryAdvance(LeagueTeamCount()));
    const Fixtures users = Filter(league->Matches, [&](const auto& m) { return IsUsers(*m); });
    // The rest of the cup is put a week after the user's last league match. No match day of the
    // user reaches it, which makes playing it out the only way to end it.
    const DateTime afterSeason = DateTime{users.back()->BeginTimeStamp} + TimeSpan::Days(7);
    for (const auto& tie : clubsFixtures(*cup, [](DateTime) { return true; }))
        tie->BeginTimeStamp = afterSeason.ticks;
    for (const auto& fixture : league->Matches) {
        // Everything in the league is ended except the user's last two fixtures. With two left,
        // the test can try to play out the cup once too early and once at the right time.
        if (fixture != users.back() && fixture != users.end()[-2])
            SampleCompetitions::End(*fixture, 1, 0);
    }
    Prepare({league, cup});
    const auto withTheCupPlayedOut = [&](const std::shared_ptr<CompactMatchData>& fixture) {
        const auto l = CompetitionSerializer::Unpack(Images({league}).begin()->second);
        const auto c = CompetitionSerializer::Unpack(Images({cup}).begin()->second);
        // The copy has its fixtures in the same order as the member league, so the position of the
        // fixture there finds its counterpart in the copy.
        CompactMatchData& user = *l->Matches[std::ranges::find(league->Matches, fixture) - league->Matches.begin()];
        SampleCompetitions::End(user, 2, 0);
        SampleCompetitions::EndOpenMatches(*c);
        return GreedyMatch({l, c}, *l, user);
    };
    // After this match the user still has one to play, so the later cup ties may not be ended yet.
    // The match is then uploaded without them, which leaves the last fixture for the final check.
    EXPECT_TRUE(server.Refuses(Upload, withTheCupPlayedOut(users.end()[-2])));
    SampleCompetitions::End(*users.end()[-2], 2, 0);
    server.Ask<ResourceCollection>(Upload, GreedyMatch({league, cup}, *league, *users.end()[-2]));
    EXPECT_FALSE(server.Refuses(Upload, withTheCupPlayedOut(users.back())));
}

TEST_F(SeasonHandlers, OtherTopicsHearOfAMatchFromTheUsersSide)
{
    const EndMatchDataStruct match = GreedyMatch(EndUsers(*league, false, 4, 1));
    HandlerTable table;
    std::vector<PlayedMatch> heard;
    table.Listen(table.OnMatchPlayed, [&](Call&, Account&, const PlayedMatch& match) { heard.push_back(match); });
    server.Transact([&](Call& real) {
        // Wraps the real request in a second Call with the test's own table, so that the
        // settlement reports to the listener above while still using the real store and content.
        Call call(real.request, table, real.store, real.content, real.quotas);
        MatchSettlement(call, match, {}, LeagueId).Run();
    });

    ASSERT_EQ(heard.size(), 1u);
    // In the fixture the score stands as 1-4, since the user plays away. The listener must get it
    // turned round, with the 3 points of a win.
    EXPECT_EQ(std::tuple(heard[0].goalsFor, heard[0].goalsAgainst, heard[0].leaderboardPoints), std::tuple(4, 1, 3));
    EXPECT_EQ(heard[0].outcome, MatchOutcome::Win);
    EXPECT_EQ(heard[0].league, LeagueType::Iran_Azadegan);
}

TEST_F(SeasonHandlers, AMatchAddsNoCardAndLengthensNoContract)
{
    server.Edit([](Account& account) { account.staff->doctor.list.SetValue("doctor", 4); });
    const std::vector<PlayerStruct> owned = server.Stored().squad->players;
    std::vector<PlayerStruct> sent = owned;
    // Keeps the card's uid so that it is matched with the owned one, and mixes claims of two
    // kinds. Stamina and goals are what a match may change. The id, the level and the boosters are
    // not for the upload to set.
    sent[0] = {.uid = owned[0].uid, .id = "another", .level = 25, .stamina = 61, .totalGoal = 2, .boosters = {"x"}};
    // A card whose uid is set by hand and that the account does not own. The squad must have as
    // many players afterwards as before.
    sent.push_back({.uid = 1, .id = owned[1].id});

    EndMatchDataStruct match = GreedyMatch(EndUsers(*league, true, 2, 0));
    match.squad = Json::Write(sent);
    // Claims 99 for a doctor who has 4. The stored value must be 3, so the server takes one off
    // for the match and ignores the number sent. The head coach in the next line was not signed at
    // all and must not appear.
    match.doctor = Json::Write(JobRequest{0, "", std::tuple(StaffType::Doctor, QString("doctor"), 99)});
    match.headcoach = Json::Write(JobRequest{0, "", std::tuple(StaffType::HeadCoach, QString("unsigned"), 99)});
    server.Ask<ResourceCollection>(Upload, match);

    const Account stored = server.Stored();
    const PlayerStruct& card = stored.squad->players[0];
    EXPECT_EQ(stored.squad->players.size(), owned.size());
    EXPECT_EQ(std::tie(card.id, card.boosters), std::tie(owned[0].id, owned[0].boosters));
    EXPECT_EQ(std::pair(card.stamina, card.totalGoal), std::pair(61, 2));
    // Level 25 was sent, but the stored level stays at 0.
    EXPECT_EQ(card.level, 0);
    EXPECT_EQ(stored.staff->doctor.list.GetValue("doctor"), 3);
    EXPECT_TRUE(stored.staff->headCoach.list.Items.empty());
}

TEST_F(SeasonHandlers, ACoachWhoListsNoBoostForARoleGivesThatRoleNone)
{
    constexpr int DefenderBoost = 7;
    // The coach lists two boosts only, and the second is the defenders'. A role without an entry
    // must count as 0 and must not be looked up beyond the end of the list.
    StaffCatalogue::TrainingCoaches = {{{.id = "short"}, {0, DefenderBoost}}};
    server.Edit([](Account& account) { account.staff->trainingCoach.current = "short"; });
    const std::vector<PlayerStruct> owned = server.Stored().squad->players;
    std::vector<PlayerStruct> sent = owned;
    // Each card claims the highest level and a million xp. The stored values must still come from
    // the server's own calculation, which the loop below repeats on the cards as they were before.
    for (PlayerStruct& card : sent)
        std::tie(card.level, card.xp) = std::pair(Player::MaxLevel, 1'000'000);

    EndMatchDataStruct match = GreedyMatch(EndUsers(*league, true, 2, 0));
    match.squad = Json::Write(sent);
    server.Ask<ResourceCollection>(Upload, match);

    const int exp = SeasonRewards::ForMatch(CompetitionType::League, LeagueId, MatchOutcome::Win).exp;
    const std::vector<PlayerStruct> stored = server.Stored().squad->players;
    std::set<PlayerRole> roles;
    for (const PlayerStruct& card : owned) {
        const PlayerPtr expected = Player::FromServer(card);
        roles.insert(expected->Role());
        // A defender gets the experience of a win plus 7, and any other role the experience alone.
        // The expected player is raised by the same method that the game's model offers, so level
        // and xp are compared together.
        expected->UpgradePlayer(exp + (expected->Role() == PlayerRole::Defender ? DefenderBoost : 0));
        const PlayerStruct& after = *FindBy(stored, &PlayerStruct::uid, card.uid);
        EXPECT_EQ(std::pair(after.level, after.xp), std::pair(expected->level, expected->xp)) << card.id.toStdString();
    }
    // Without a forward in the squad, the role that the coach's list does not reach would not have
    // been tested.
    EXPECT_TRUE(roles.contains(PlayerRole::Forward));
}

TEST_F(SeasonHandlers, ABrokenUploadIsRefusedWhole)
{
    const auto saved = StoredSeason().competitions;
    const EndMatchDataStruct sound = GreedyMatch(EndUsers(*league, true, 1, 0));
    // The statistics travel as text inside the upload, so they must be read, changed and written
    // back. Setting a field this way keeps the text readable, and the value itself is what gets
    // refused.
    const auto withStats = [](EndMatchDataStruct& match, const std::function<void(MatchStats&)>& change) {
        MatchStats stats = Json::Read<MatchStats>(match.matchStats);
        change(stats);
        match.matchStats = Json::Write(stats);
    };
    const std::vector<std::function<void(EndMatchDataStruct&)>> faults{
        [](auto& match) { match.competitions = OrderedMap<QString>{{"id", "bm90IGFuIGltYWdl"}}; },
        [](auto& match) { match.squad = "{"; },
        [](auto& match) { match.careerStats = "7"; },
        [](auto& match) { match.matchStats.replace(LeagueId, "Atlantis"); },
        [](auto& match) { match.matchesRewards = Json::Write(ResourceCollection{.coin = -1}); },
        // Points go to the board of the league that the season plays, and to no other.
        [](auto& match) {
            match.leaderboardPoints = Json::Write(LeaderboardEntry{.leagueType = "English_PermierLeague", .score = 3});
        },
        [&](auto& match) { withStats(match, [](MatchStats& stats) { stats.goalsFor = -1; }); },
        [this](auto&) { server.Edit([](Account& account) { account.res->energy = 0; }); },
    };
    for (const auto& fault : faults) {
        // Every fault starts from a copy of the sound upload. The last one leaves the upload alone
        // and takes the account's energy instead, so it has to stay at the end of the list.
        EndMatchDataStruct match = sound;
        fault(match);
        // The faults have no names, so a failure prints the position in the list, counted from 0.
        EXPECT_TRUE(server.Refuses(Upload, match)) << &fault - faults.data();
        EXPECT_EQ(StoredSeason().competitions, saved);
    }
    // Gives back just the one unit that a match costs. The sound upload must then pass, which also
    // shows that no refused attempt has settled the match.
    server.Edit([](Account& account) { account.res->energy = 1; });
    EXPECT_FALSE(server.Send(Upload, sound).IsFailure());
}

TEST(SeasonContent, AnEditWhileTheServerRunsHoldsFromTheDayThatTheGamesGetIt)
{
    // The content has its own folder, so that the edits below do not touch what other tests read.
    // It is made before the server, which is started on that folder, and so outlives it.
    ServerContent content;
    TestServer server(content.Folder());
    server.Register();
    TakeServersTime(server);
    // Makes the season anew at each call, with ids and dates of that moment, because the clock
    // moves in between.
    const auto saudiSeason = [&] { return SeasonUpload(NewSeason(server.device, LeagueType::Saudi_ProLeague)); };
    EXPECT_TRUE(server.Refuses(Upload, saudiSeason()));

    // The league opens to every club, and one of its clubs leaves.
    content.Replace("config/team/Saudi_ProLeague.json", QRegularExpression(R"("powerRequeired": *\d+)"),
                    R"("powerRequeired": 0)");
    const QString leaving = TeamDataHolder::LoadLeagueData(LeagueType::Saudi_ProLeague).team[1].name_en;
    // The pattern takes the club's whole object and the comma after it. The club is the second of
    // the league and not its last, so the list stays valid without it.
    content.Replace("config/team/Saudi_ProLeague.json",
                    QRegularExpression(R"(\{[^{}]*"name_en": *")" + leaving + R"("[^{}]*\},?)"), "");
    // The files have changed, but the day has not: the league is still judged as it was when the
    // day began.
    EXPECT_TRUE(server.Refuses(Upload, saudiSeason()));

    server.AdvanceClock(TimeSpan::Days(1));
    TakeServersTime(server);
    const GameConfig config = server.Config();
    const TeamArray edited = config.team.Entry<TeamArray, PlainJson>("Saudi_ProLeague");
    // These two assertions show that both edits reached the configuration that the game gets. A
    // pattern that matched nothing would otherwise go unnoticed.
    ASSERT_EQ(edited.powerRequeired, 0);
    ASSERT_FALSE(FindBy(edited.team, &TeamData::name_en, leaving));
    EXPECT_FALSE(server.Refuses(Upload, saudiSeason()));
}

TEST(SeasonContent, ASeasonMadeJustAfterMidnightIsJudgedByTheConfigurationThatTheGameHeld)
{
    ServerContent content;
    TestServer server(content.Folder());
    server.Register();
    TakeServersTime(server);
    const auto withoutWorldCup = [&] {
        Competitions season = NewSeason(server.device);
        // The World Cup is the last competition of a season without unlocked tournaments, so
        // removing the last entry removes exactly that one.
        season.pop_back();
        return SeasonUpload(season);
    };
    const auto untilAfterMidnight = [&] {
        const DateTime now = server.Now();
        // Moves the server to one minute past the end of its present day, whatever the time is
        // now. The game's clock is set with it, so that seasons made afterwards have the dates of
        // the new day.
        server.AdvanceClock(Period::Around(now, PeriodKind::Day).end + TimeSpan::Minutes(1) - now);
        TakeServersTime(server);
    };
    // The game fetches the day's configuration, with the World Cup, which goes from the next day's. So does a new
    // club's, whose player registers it after midnight.
    const QString player = server.device;
    // Both fetches must come before the content is edited and before midnight. They bind the two
    // phones to a configuration with the World Cup, although the second has no club yet.
    server.Config();
    server.device = "a phone whose club is made after midnight";
    server.Config();
    content.Replace("config/gameValues/GameValues.json", QRegularExpression(R"("activeOfflineLeague": *true)"),
                    R"("activeOfflineLeague": false)");
    untilAfterMidnight();
    server.Register();
    // This phone registered today but holds yesterday's configuration, so the season without the
    // World Cup is the wrong one for it.
    EXPECT_TRUE(server.Refuses(Upload, withoutWorldCup()));
    EXPECT_FALSE(server.Refuses(Upload, SeasonUpload(NewSeason(server.device))));

    // Its season still has it, as has every game that started the day before and still runs.
    server.device = "a phone that started today";
    server.Register();
    // Confirms that the edit has come into force with the new day. Only then do the next two
    // uploads show a phone that is judged by today's configuration.
    ASSERT_FALSE(server.Config().gameValues.Entry<GameValuesParser>("GameValues").activeOfflineLeague);
    const ResponseStruct refused = server.Send(Upload, SeasonUpload(NewSeason(server.device)));
    EXPECT_EQ(
        refused.error,
        "رقابت‌های این فصل با آنچه برای این لیگ برگزار می‌شود یکی نیست.");
    EXPECT_FALSE(server.Refuses(Upload, withoutWorldCup()));
    // Back to the account that fetched before midnight. At the same moment as the phone above it
    // must get the opposite answers.
    server.device = player;
    EXPECT_TRUE(server.Refuses(Upload, withoutWorldCup()));
    EXPECT_FALSE(server.Refuses(Upload, SeasonUpload(NewSeason(server.device))));

    // Not a day longer.
    server.Transact([](Call& call) { call.Document<ServerCompetitionsResponse>().competitions.clear(); });
    // After a second midnight, the configuration of the day before has no World Cup either. The
    // stored season was cleared first, so the refusal comes from the competitions sent and not
    // from fixtures still open.
    untilAfterMidnight();
    EXPECT_TRUE(server.Refuses(Upload, SeasonUpload(NewSeason(server.device))));
}

} // namespace

/// Entries that a match counts towards, each once: the raid that the account is in, repeated, and events that the
/// configuration no longer holds. Padding to the same length shows what the entries cost beyond their bytes.
TEST_F(SeasonHandlers, AMatchOnARecordFullOfEntriesTakesNoLongerThanOnAnotherOfItsLength)
{
    const QString sprint = "sprint";
    // The account has to be in the raid for real, or its repeated entries would not be ones that
    // the match counts towards.
    ASSERT_FALSE(server.Send("RequestToJoinRaid", Json::Write(sprint)).IsFailure());
    // Written out once and sent unchanged each time. This works because the account is put back
    // before every upload to a state in which the match is not yet settled.
    const QString match = Json::Write(GreedyMatch(EndUsers(*league, true, 2, 0)));
    const Account before = server.Stored();
    std::vector<std::tuple<QString, QString>> documents;
    server.Transact([&](Call& call) {
        documents =
            call.store.Query<QString, QString>("SELECT kind, body FROM documents WHERE account_id = ?", before.id);
    });
    // Puts back the record and all documents of the account, including the season. Without this
    // the second upload would be a repeat of a match already settled and would do other work than
    // the first.
    const auto restore = [&](const QString& record) {
        server.Transact([&](Call& call) {
            call.store.Execute("UPDATE accounts SET record = ? WHERE id = ?", record, before.id);
            call.store.Execute("DELETE FROM documents WHERE account_id = ?", before.id);
            for (const auto& [kind, body] : documents)
                call.store.Execute("INSERT INTO documents VALUES (?, ?, ?)", before.id, kind, body);
        });
    };
    ServerProcess process(server.DataFolder());
    process.Start();
    ResponseStruct reply;
    const auto upload = [&](const QString& record) {
        // Done before the clock is read, so the time for restoring the account is not counted.
        restore(record);
        const auto sent = std::chrono::steady_clock::now();
        reply = RawHttp::Post(QUrl(process.Address()), RawHttp::Envelope(Upload, match, server.device));
        return std::chrono::steady_clock::now() - sent;
    };

    const std::pair<const char*, std::function<void(GetUserAccountResponseV3&)>> shapes[] = {
        {"the raid joined 10,000 times", [&](auto& record) { record.footballRaid.assign(10'000, sprint); }},
        {"3,500 events that have ended",
         [](auto& record) {
             for (int event = 0; event < 3'500; ++event)
                 record.tournament.push_back({.tournamentId = "ended-" + QString::number(event)});
         }},
    };
    for (const auto& [what, change] : shapes) {
        GetUserAccountResponseV3 full = before.Record();
        change(full);
        const QString fullText = Json::Write(full);
        GetUserAccountResponseV3 padded = before.Record();
        const QString token = "a-purchase-token";
        // In the written list an entry costs its text, two quotes and a comma, hence the 3. A
        // token of 16 characters takes 19, so the 90,000 or so characters of 10,000 raids are
        // matched by roughly 4,700 tokens.
        padded.purchasedList.assign((fullText.size() - Json::Write(padded).size()) / (token.size() + 3), token);
        const QString paddedText = Json::Write(padded);

        // Side by side, so that a loaded machine slows both alike.
        std::chrono::steady_clock::duration fullTime{};
        std::chrono::steady_clock::duration paddedTime{};
        for (int pair = 0; pair < 3; ++pair) {
            fullTime += upload(fullText);
            paddedTime += upload(paddedText);
            EXPECT_FALSE(reply.IsFailure()) << reply.error.toStdString();
        }
        // The sums of three uploads each are compared, and the full record may take up to three
        // times as long as the padded one. That leaves room for chance, while work that grows with
        // every entry would go well beyond it.
        EXPECT_LT(fullTime, 3 * paddedTime)
            << what << ": " << std::chrono::duration<double>(fullTime).count() << " s, padded "
            << std::chrono::duration<double>(paddedTime).count() << " s";
    }
}
