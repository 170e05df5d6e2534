/*
 * Drives seasons through the interface, from joining a league to the last match, and compares what
 * the game holds with what the server has stored. Expected payments are worked out with
 * SeasonRewards and FanbaseManager, then held against the wallet. Further tests cover what keeps a
 * user from playing, such as power, titles, energy and the line-up, and seasons refused for their
 * dates or competitions. Tests that turn on dates move the server's clock or sleep, so the order
 * of their steps matters. SeasonAcrossMidnight adds a copy of the content that can be changed
 * between two days.
 */
#include "club/stadium/FanbaseManager.h"
#include "club/stadium/FanbaseRules.h"
#include "club/staff/StaffCatalogue.h"
#include "core/config/GameValues.h"
#include "core/data/DataManager.h"
#include "core/util/Utilities.h"
#include "economy/energy/EnergyManager.h"
#include "net/GetCurrentTime.h"
#include "season/aftermatch/MatchSquadExpManager.h"
#include "season/calendar/SeasonDates.h"
#include "season/career/CareerStatsManager.h"
#include "season/flow/SeasonManager.h"
#include "season/reference/SeasonCatalogues.h"
#include "season/reference/TeamDataHolder.h"
#include "season/stats/LeagueStandingsPanel.h"
#include "season/stats/ScorersPanels.h"
#include "season/store/DataManager_League.h"
#include "season/store/ServerCompetitionsResponse.h"
#include "server/content/Period.h"
#include "shell/startup/ConfigManager.h"
#include "support/FakeServer.h"
#include "support/Journey.h"
#include "support/LiveMatch.h"
#include "support/SeasonSteps.h"
#include "support/ServerContent.h"

#include <QQuickItem>

namespace {

using SeasonJourney = Journey;

// Energy for two whole seasons at one point a match, so that no refill is needed and the balance
// at the end is Plenty less the matches played.
constexpr int Plenty = 200;

// Empty once the user has no match left, which is what ends the loops over a season.
std::optional<ScheduledMatch> NextMatch()
{
    return SeasonManager::Ins().NextUserMatch();
}

/// Every competition has finished. Returns the gems that their places pay.
int FinishGems()
{
    // Works the sum out from the final places, independently of the wallet. It covers the active
    // competitions, so it is called once for each season, after its last match and before the next
    // is joined.
    return Sum(DataManager_League::ActiveCompetitions(), [](const auto& competition) {
        EXPECT_TRUE(competition->IsFinished) << competition->SubType().toStdString();
        return SeasonRewards::SetFinishLeagueRewardss(*competition, Utilities::DeviceId()).gem;
    });
}

TEST_F(SeasonJourney, AFirstMatchShowsInTheTablesAndTheWalletAndOutlastsARestart)
{
    LaunchWithClub();
    const Account before = server.Stored();
    Screenshot("home-no-season");
    Tap("to-Compotiton");
    Screenshot("league-cards");
    Tap("league-Iran_Azadegan");
    Screenshot("league-join");
    Tap("join/accept");
    Screenshot("national-teams");
    Tap("nation-iran");
    See("to-Compotiton/next-match");
    Screenshot("home-next-match");

    // Copied before it is played, because afterwards NextMatch gives the following fixture.
    const ScheduledMatch match = *NextMatch();
    SeasonSteps::StartNextMatch(*this);
    LiveMatch::Skip(*this);
    See("experience");
    Screenshot("experience", 2);
    // Copied while the panel is open, to be compared with the card once the rewards are closed.
    const MatchSquadExpItem counted = MatchSquadExpManager::Ins().view.playersList.front();
    SeasonSteps::CloseRewards(*this);

    // The skipped match may end in any score, so the outcome is read from the match and the
    // expected reward follows from it.
    const auto outcome = OutcomeOf(match.MatchData->PlayerGoal(), match.MatchData->PlayerGoalRecived());
    const auto reward = SeasonRewards::ForMatch(CompetitionType::League, "Iran_Azadegan", outcome);
    // The stadium pays for a home match alone; away the expected income is 0.
    const int income = match.IsPlayerHome() ? FanbaseManager::Ins().HomeIncome().Coin() : 0;
    // Runs right after the match and again after the restart, so the same figures must come from
    // the running game and from the loaded account. The account is looked up inside for that
    // reason, while `before` stays the balance from before the match.
    const auto expectSettled = [&] {
        const DataStruct& account = *DataManager::data;
        EXPECT_EQ(account.res.coin, before.res->coin + reward.coin + income);
        EXPECT_EQ(account.res.t_token, before.res->t_token + reward.t_token);
        EXPECT_EQ(account.res.energy, before.res->energy - 1);
        EXPECT_EQ(account.careerStats.stats.TotalMatches(), 1);
        EXPECT_EQ(account.ticket.totalPoints, PointsOf(outcome));

        const PlayerPtr keeper = account.squad.OnBoardPlayers().front();
        EXPECT_EQ(std::pair(keeper->level, keeper->xp), std::pair(counted.currentLevel, counted.currentXP));
        EXPECT_EQ(keeper->xp, reward.exp);
        // A match costs 15 stamina, less a share that grows with the card's strength: an overall
        // of 66 gives back 66 * 10 / 110 = 6, so 9 are lost.
        EXPECT_EQ(keeper->stamina, Player::MaxStamina - 15 + keeper->overall * 10 / 110);
        See("هفته 2");
    };
    expectSettled();
    Screenshot("competition-screen", 2);
    // Both tables in one string, so that any row that changes over the restart shows as a
    // difference.
    const auto tables = [] {
        return Json::Write(std::pair(LeagueStandingsPanel::Ins().view.rows, GoalScorersPanel::Ins().view.rows));
    };
    const QString shown = tables();
    EXPECT_FALSE(Sees("هنوز گلی زده نشده است"));

    Restart();
    Tap("to-Compotiton");
    expectSettled();
    EXPECT_EQ(tables(), shown);
}

TEST_F(SeasonJourney, TwoWholeSeasonsFinishEveryCompetitionAndPayEachOnce)
{
    LaunchWithClub([](Account& account) {
        account.res->energy = Plenty;
        // The coach is hired for three matches, which the loop below counts down.
        const QString coach = StaffCatalogue::TrainingCoaches.front().id;
        account.staff->trainingCoach = {coach, {{{coach, 3}}}};
    });
    int gems = DataManager::data->res.gem;

    // The first is won throughout.
    SeasonSteps::JoinLeague(*this);
    int played = 0;
    for (; NextMatch(); ++played) {
        SeasonSteps::StartNextMatch(*this);
        // At least 2 goals against at most 1, so each match is won while the scores vary: 2-0,
        // 3-1, 4-0, 2-1.
        SeasonSteps::EndMatchWith(*this, 2 + played % 3, played % 2);
        // Either panel may come first, so the wait accepts both and the finish is looked for
        // afterwards.
        WaitUntil([&] { return Sees("finish") || Sees("experience"); }, "the rewards");
        if (Sees("finish"))
            Screenshot("finish", 1);
        if (played == 1) {
            Screenshot("experience-with-coach", 2);
            // The second match takes the keeper past his first level.
            const MatchSquadExpItem counted = MatchSquadExpManager::Ins().view.playersList.front();
            const PlayerPtr keeper = DataManager::data->squad.OnBoardPlayers().front();
            EXPECT_TRUE(counted.hasLeveledUp);
            EXPECT_EQ(std::pair(counted.currentLevel, counted.currentXP), std::pair(keeper->level, keeper->xp));
        }
        SeasonSteps::CloseRewards(*this);
        // `played` does not yet include this match: after the first it is 0 and 2 matches of the
        // coach are left, then 1, then 0, where max holds it.
        ASSERT_EQ(server.Stored().staff->trainingCoach.GetCurrentDuration(), std::max(0, 2 - played));
        if (played == 11) {
            Tap("fixtures");
            Screenshot("fixtures", 1);
            PressBack();
        }
    }
    Screenshot("season-over");
    gems += FinishGems();
    EXPECT_EQ(server.Stored().res->gem, gems);
    EXPECT_EQ(server.Stored().gameTimers->firstMatch, played);
    // The first season holds three competitions, and winning throughout takes them all.
    EXPECT_EQ(server.Stored().careerStats->stats.TotalTitles(), 3);
    EXPECT_EQ(server.Stored().ticket->totalPoints, DataManager::data->ticket.totalPoints);
    // Strictly more than three points a match.
    EXPECT_GT(server.Stored().ticket->totalPoints, 3 * played);
    EXPECT_TRUE(server.Stored().staff->trainingCoach.IsDefault());

    // The second is lost throughout, so its brackets go on without the user.
    Restart();
    SeasonSteps::JoinLeague(*this);
    EXPECT_THAT(Map(DataManager_League::ActiveCompetitions(), &Competition::SubType),
                testing::ElementsAre("Iran_Azadegan", "Iran_HazfiCup", "AFC_ChampionsLeague2", "FIFA_WorldCup"));
    // Joining the new season has used up the unlocked tournaments, so they cannot be entered a
    // second time.
    EXPECT_TRUE(server.Stored().careerStats->stats.UnlockedTournaments.empty());
    for (; NextMatch(); ++played)
        SeasonSteps::PlayNextMatch(*this, 0, 1);

    Restart();
    // `gems` already holds the first season's prizes, so this adds the second season's places
    // once. The restart before it makes the balance come from the loaded account.
    EXPECT_EQ(DataManager::data->res.gem, gems + FinishGems());
    // `played` ran on through both seasons, so this covers the energy of both.
    EXPECT_EQ(DataManager::data->res.energy, Plenty - played);
}

/// Ends the user's match in one of the ways that a season holds: skipped to its end, won, drawn or lost, and a
/// knockout tie won or lost on penalties. `number` counts the user's matches in the competition. A competition's
/// first six matches hold each kind; the rest are won, so that a league's place, which the other clubs' random
/// results also move, is high enough to unlock a tournament.
void EndOfSomeKind(Journey& user, const Competition& competition, int number)
{
    constexpr int EachKindOnce = 6;
    // Knockout ties alternate: an even number is won 2-0, an odd one goes to penalties. They leave
    // before the switch, whose draw would not settle a tie.
    if (competition.IsKnockoutStage()) {
        if (number % 2 == 0)
            SeasonSteps::EndMatchWith(user, 2, 0);
        else
            SeasonSteps::EndMatchOnPenalties(user, 1, 3, 4);
        return;
    }
    // Numbers from 6 on are turned into 0 and so into the 3-1 win of the default, which 0, 1 and 4
    // share. Number 2 is skipped to its end, 3 is drawn and 5 is lost.
    switch (number < EachKindOnce ? number : 0) {
    case 2:
        LiveMatch::Skip(user);
        break;
    case 3:
        SeasonSteps::EndMatchWith(user, 1, 1);
        break;
    case 5:
        SeasonSteps::EndMatchWith(user, 0, 2);
        break;
    default:
        SeasonSteps::EndMatchWith(user, 3, 1);
    }
}

// Counts the fixtures that are in the calendar at this moment, so 1 means that the next match is
// the last one known.
int UserFixturesLeft()
{
    return Count(Filter(SeasonManager::Ins().Calendar.GetAllMatches(),
                        [](const ScheduledMatch& match) { return match.IsPlayer() && !match.IsPlayed(); }));
}

TEST_F(SeasonJourney, TwoSeasonsOfEveryKindOfMatchAreNeverRefusedAndPayEachFinishOnce)
{
    // The request that uploads a finished match; its reply is the one to be lost below.
    constexpr auto Upload = "RequestToUpdatePlayerDataAfterEndMatchV6";
    LaunchWithClub([](Account& account) { account.res->energy = Plenty; });
    int gems = DataManager::data->res.gem;
    int played = 0;
    // Carries the tournaments unlocked in one season over to the check at the start of the next.
    std::vector<TournamentType> unlocked;

    for (int season = 0; season < 2; ++season) {
        SeasonSteps::JoinLeague(*this);
        const auto competitions = DataManager_League::ActiveCompetitions();
        for (const TournamentType tournament : unlocked)
            EXPECT_TRUE(FindBy(competitions, &Competition::SubType, EnumName(tournament)))
                << EnumName(tournament).toStdString();
        EXPECT_TRUE(server.Stored().careerStats->stats.UnlockedTournaments.empty());

        // Counts by competition and starts anew each season. A missing key begins at 0, so the
        // first match of a competition is number 0.
        std::map<QString, int> numbers;
        // The fixture is fetched in the condition, which ends the season when there is none.
        // `inSeason` starts again with each season, while `played` keeps the total.
        for (int inSeason = 0; const auto next = NextMatch(); ++inSeason, ++played) {
            // The season's last match may be the one whose reply is lost.
            std::optional<FakeServer> line;
            if (UserFixturesLeft() == 1) {
                line.emplace().RelayTo(server.Core());
                // The server takes the match but the game gets no answer, so it has to send the
                // upload again. The two payloads counted below show that it did, and the totals
                // after the season show that the match counted once.
                line->LoseReplies(Upload, 1);
            }
            SeasonSteps::StartNextMatch(*this);
            EndOfSomeKind(*this, *next->Competition, numbers[next->Competition->Id]++);
            SeasonSteps::CloseRewards(*this);
            if (line)
                EXPECT_EQ(line->Payloads(Upload).size(), 2);
            // After the ninth match, so that the rest of the season goes on from a loaded account.
            if (inSeason == 8)
                Restart();
        }

        gems += FinishGems();
        const Account stored = server.Stored();
        EXPECT_EQ(stored.res->gem, gems);
        EXPECT_EQ(stored.gameTimers->firstMatch, played);
        // Equal to the matches played even though one may have been uploaded twice.
        EXPECT_EQ(stored.careerStats->stats.TotalMatches(), played);
        EXPECT_EQ(Json::Write(stored.careerStats->stats), Json::Write(DataManager::data->careerStats.stats));
        unlocked = stored.careerStats->stats.UnlockedTournaments;
        // With nothing unlocked, the check of the tournaments at the start of the second season
        // would pass without checking anything.
        if (season == 0)
            ASSERT_FALSE(unlocked.empty()) << "The first season unlocked no tournament";
    }
    Restart();
    EXPECT_EQ(DataManager::data->res.gem, gems);
    EXPECT_EQ(DataManager::data->res.energy, Plenty - played);
}

TEST_F(SeasonJourney, ALeagueAsksForPowerAndTitles)
{
    LaunchWithClub();
    Tap("to-Compotiton");
    Tap("league-Saudi_ProLeague");
    See("قدرت کل شما کمتر از حد مجاز");

    // The cards are raised on the device, so that power no longer stands in the way and the titles
    // alone decide.
    for (const PlayerPtr& player : DataManager::data->squad.players)
        player->overall = player->max_overall = 130;
    // A reference into the account, so the change to the last entry further down reaches the same
    // career that the league cards read.
    auto& career = DataManager::data->careerStats.stats.Entries;
    // A title in the league itself does not open it, nor do 30 matches without a title in the one
    // below. The title given to the second entry afterwards does.
    career = {{.CompetitionId = "Iran_PermierLeague", .Titles = 1}, {.CompetitionId = "Iran_Azadegan", .Matches = 30}};
    Tap("league-Iran_PermierLeague");
    See("پیش‌نیاز لازم");
    Screenshot("league-cards-locked");

    career.back().Titles = 1;
    Tap("league-Iran_PermierLeague");
    Tap("join/accept");
    See("nations");
    PressBack();
    SeeNo("nations");
    // Accepting the league and then leaving the choice of nation stores no season.
    EXPECT_EQ(server.Send("RequestToGetCompetition").data, "noleague");
}

TEST_F(SeasonJourney, EnergyGatesTheMatchAndComesBackByWaitingOrBuying)
{
    LaunchWithClub([](Account& account) { account.res->energy = 0; });
    SeasonSteps::JoinLeague(*this);
    SeasonSteps::StartNextMatch(*this);
    See("refill");
    Screenshot("energy-refill");
    // Without energy the start leads to the refill and leaves the fixture unplayed.
    EXPECT_TRUE(std::ranges::none_of(SeasonManager::Ins().Calendar.GetAllMatches(), &ScheduledMatch::IsPlayed));

    // An early question brings no energy, and the countdown goes on all the same.
    DataManager::data->timers.energyLastUpdateTime = 1;
    // Raised by hand after the changed time, so that the game asks before a point is due.
    DataManager::OnReciveResource.Raise(DataManager::data->res);
    WaitUntil([&] { return TextOf("energy-timer").startsWith("14:"); }, "the countdown");
    Sleep(TimeSpan::Minutes(GameValues::Get().energyRefillTime));
    WaitUntil([] { return DataManager::data->res.energy == 1; }, "a point of energy");

    // Read after the waiting, so that the difference at the end is the price of the refill.
    const int gems = DataManager::data->res.gem;
    Tap("refill/buy");
    Tap("confirm");
    See("انرژی با موفقیت پر شد!");
    SeeNo("refill");
    EXPECT_EQ(TextOf("energy-timer"), "کامل");
    EXPECT_EQ(DataManager::data->res.gem, gems - GameValues::Get().energyRefillCost);
}

TEST_F(SeasonJourney, EnergyKeepsComingAllEveningAndOnlyFruitlessRequestsAreLimited)
{
    LaunchWithClub([](Account& account) { account.res->energy = 0; });
    Tap("to-Compotiton");
    const TimeSpan step = TimeSpan::Minutes(GameValues::Get().energyRefillTime);
    // Two points more than the limit allows in requests: one that brings a point must not use the
    // limit up.
    for (int points = 1; points <= EnergyManager::MostRequests + 2; ++points) {
        Sleep(step);
        WaitUntil([=] { return DataManager::data->res.energy == points; }, "the next point of energy");
    }

    // A server whose clock is far behind answers the same every time.
    FakeServer slow;
    const Account stored = server.Stored();
    // The same balance and time in each answer, so no request brings anything and the limit
    // applies.
    slow.Answer("RequestToRefillEnergy", Json::Write(std::pair(*stored.res, stored.gameTimers->energyLastUpdateTime)));
    Sleep(step);
    Wait(1);
    EXPECT_EQ(slow.Payloads("RequestToRefillEnergy").size(), 1);
    Wait(60);
    // After the first request the game tries again by itself, and a long wait must not take it
    // past the limit.
    EXPECT_EQ(slow.Payloads("RequestToRefillEnergy").size(), EnergyManager::MostRequests);
}

TEST_F(SeasonJourney, AnOlderClubsFirstHomeMatchPaysTheFansThatTheGameCountsFromItsConvertedCareer)
{
    LaunchWithClub([](Account& account) {
        GameplayStruct& older = account.gameplayData->gameplay;
        // Totals of the older kind, with no career entries. The assertion after the launch shows
        // that the game has made a career of them.
        older.totalMatch = older.matchWon = 100;
        older.totalTrophy.Add("offlineLeague", {.Iran_Azadegan = 2});
    });
    ASSERT_FALSE(CareerStatsManager::Stats().Entries.empty());
    SeasonSteps::JoinLeague(*this);
    // Away matches pay no stadium income, so they are played until a home match comes up.
    while (!NextMatch()->IsPlayerHome())
        SeasonSteps::PlayNextMatch(*this, 1, 0);

    const int coins = DataManager::data->res.coin;
    // Read before the match, as the income that the fans of this moment bring.
    const int income = FanbaseManager::Ins().HomeIncome().Coin();
    // Were the income the same as for the smallest fanbase, the test could not tell whether the
    // converted career had been counted.
    ASSERT_NE(income, StadiumRules::HomeIncome(DataManager::data->facility.stadium, FanbaseRules::MinFanbase).Coin());
    SeasonSteps::PlayNextMatch(*this, 1, 0);
    const auto win = SeasonRewards::ForMatch(CompetitionType::League, "Iran_Azadegan", MatchOutcome::Win);
    EXPECT_EQ(DataManager::data->res.coin, coins + win.coin + income);
}

TEST_F(SeasonJourney, ALineUpOutOfPlaceOpensNoLeagueThatItsCardsAloneWould)
{
    const int needed = TeamDataHolder::LoadLeagueData(LeagueType::Iran_PermierLeague).powerRequeired;
    LaunchWithClub([&](Account& account) {
        TestServer::GiveMisplacedSquad(account, needed);
        // The title that the league asks for is there, so a refusal can come from power alone.
        account.careerStats->stats.Entries = {{.CompetitionId = "Iran_Azadegan", .Titles = 1}};
    });
    Tap("to-Compotiton");
    Tap("league-Iran_PermierLeague");
    See("قدرت کل شما کمتر از حد مجاز برای شرکت در این رقابت است.");
    Screenshot("league-refused-for-the-line-up");
    EXPECT_FALSE(Sees("join"));
}

TEST_F(SeasonJourney, ASeasonDatedByAClockThatHasFallenBehindIsRefusedAndTheNextIsDatedByTheServersTime)
{
    LaunchWithClub();
    // As after the phone has slept for a week without the game reading the time again.
    server.AdvanceClock(TimeSpan::Days(7));
    Tap("to-Compotiton");
    Tap("league-Iran_Azadegan");
    Tap("join/accept");
    Tap("nation-iran");
    See("تاریخ شروع رقابت‌های این فصل با تقویم امروز یکی نیست");
    Screenshot("season-refused-for-its-dates");
    // After the refusal the game loads again, and it must return to the leagues without being
    // taken for disconnected.
    See("loading");
    SeeNo("loading");
    See("league-Iran_Azadegan");
    EXPECT_FALSE(Sees("disconnected"));
    EXPECT_EQ(server.Send("RequestToGetCompetition").data, NoLeague);

    Tap("league-Iran_Azadegan");
    Tap("join/accept");
    Tap("nation-iran");
    See("to-Compotiton/next-match");
    const auto league = DataManager_League::FindLeague();
    ASSERT_TRUE(league);
    // Dated by the server's present time, a week after the game was launched.
    EXPECT_EQ(DateTime{league->Matches.front()->BeginTimeStamp}, SeasonDates::NextFriday(server.Now()));
    EXPECT_EQ(Json::Read<ServerCompetitionsResponse>(server.Send("RequestToGetCompetition").data).competitions.size(),
              3);
}

TEST_F(SeasonJourney, ANewClubsFirstSeasonBegunBeforeUtcMidnightIsTakenWhenItsCountryIsChosenAfter)
{
    // Date() drops the time of day and leaves the midnight with which that Friday begins. Looking
    // from a day ahead leaves room for the ten minutes before it.
    const DateTime friday = SeasonDates::NextFriday(server.Now() + TimeSpan::Days(1)).Date();
    server.AdvanceClock(friday - TimeSpan::Minutes(10) - server.Now());
    Launch();
    Type("manager-name", "آرش کمانگیر");
    Tap("next");
    Tap("club", 2);
    Tap("club-chooser/confirm");
    Type("club-name", "شیران البرز");
    Tap("finish");
    Tap("start-game");
    See("to-Formation");
    SeeNo("loading");

    Tap("to-Compotiton");
    Tap("league-Iran_Azadegan");
    Tap("join/accept");
    See("nations");
    // If the steps so far had used up the ten minutes, the league would be made on Friday and the
    // test would prove nothing.
    ASSERT_LT(GetCurrentTime::CurrentTime(), friday) << "the league is made on Thursday";
    // Midnight passes between accepting the league, which makes the season, and choosing the
    // nation, which sends it.
    Sleep(friday + TimeSpan::Minutes(2) - GetCurrentTime::CurrentTime());
    Tap("nation-iran");
    See("to-Compotiton/next-match");

    // Its league kicks off that Friday evening, as the game dated it on Thursday.
    const auto stored = Json::Read<ServerCompetitionsResponse>(server.Send("RequestToGetCompetition").data);
    ASSERT_EQ(stored.competitions.size(), 3);
    const auto league = DataManager_League::FindLeague();
    ASSERT_TRUE(league);
    // Counted from the Thursday on which the season was made: the next Friday after it is the day
    // that has just begun.
    EXPECT_EQ(DateTime{league->Matches.front()->BeginTimeStamp}, SeasonDates::NextFriday(friday - TimeSpan::Days(1)));
}

/// Both servers of the journey read a copy of the content, which the test changes while they run.
struct OwnContent {
    // The member is built before this body runs, so its folder exists when the variable is set.
    OwnContent() { qputenv(TestServer::ContentVariable, content.Folder().toUtf8()); }
    ~OwnContent() { qunsetenv(TestServer::ContentVariable); }

    ServerContent content;
};

// The order of the bases matters. OwnContent comes first, so the variable is set before Journey
// builds its server, and it is unset after Journey has gone.
struct SeasonAcrossMidnight : OwnContent, Journey {
    void SwitchWorldCup(bool isOn)
    {
        // Accepts any spacing and either value, so the switch can be turned more than once.
        content.Replace("config/gameValues/GameValues.json", QRegularExpression(R"("activeOfflineLeague": *\w+)"),
                        QString(R"("activeOfflineLeague": %1)").arg(isOn ? "true" : "false"));
    }

    /// To a minute past the next midnight in Iran, or the one after it, in one sleep.
    void SleepPastMidnight(int midnights = 1)
    {
        const DateTime now = GetCurrentTime::CurrentTime();
        DateTime midnight = now;
        // A day's end already belongs to the next day, so asking again from there moves on by one
        // whole day. With two midnights, an afternoon leads first to the coming midnight and then
        // to the one after it.
        for (int passed = 0; passed < midnights; ++passed)
            midnight = Period::Around(midnight, PeriodKind::Day).end;
        Sleep(midnight + TimeSpan::Minutes(1) - now);
        // The test's own server, which keeps pace with the game, shares its catalogues and has just read those of the
        // new day into them. The game holds those of the configuration that it fetched.
        GameValues::Initialize(ConfigManager::file);
        InitializeSeasonCatalogues(ConfigManager::file);
    }
};

TEST_F(SeasonAcrossMidnight, ASeasonIsJudgedByTheConfigurationThatTheGameHeldTheDayBeforeAndNoEarlier)
{
    LaunchWithClub();

    // The World Cup goes from the next day, and the game has held its configuration for longer than that.
    SwitchWorldCup(false);
    // Two midnights in one sleep make the game's configuration older than the day before, which is
    // too old for the server to accept.
    SleepPastMidnight(2);
    Tap("to-Compotiton");
    Tap("league-Iran_Azadegan");
    Tap("join/accept");
    Tap("nation-iran");
    See("رقابت‌های این فصل با آنچه برای این لیگ برگزار می‌شود یکی نیست.");
    // The game takes the configuration and the account again, and the leagues are there to choose from.
    See("loading");
    SeeNo("loading");
    // The World Cup is now off in the game as well, which shows that the configuration was fetched
    // again.
    EXPECT_FALSE(GameValues::Get().activeOfflineLeague);
    See("league-Iran_Azadegan");
    Screenshot("league-cards-after-refusal");
    EXPECT_FALSE(Sees("disconnected"));
    EXPECT_EQ(server.Send("RequestToGetCompetition").data, NoLeague);

    // The World Cup is back from the next day: a season made just after midnight goes by the day before.
    SwitchWorldCup(true);
    // A single midnight: the game still holds the configuration of the day before, without the
    // World Cup, and the server must accept a season made from it.
    SleepPastMidnight();
    Tap("league-Iran_Azadegan");
    Tap("join/accept");
    // No nation is asked for this time, since the season has no World Cup.
    See("to-Compotiton/next-match");
    EXPECT_FALSE(Sees("disconnected"));
    // Two competitions, as on the day before, although the World Cup is on again.
    EXPECT_EQ(Json::Read<ServerCompetitionsResponse>(server.Send("RequestToGetCompetition").data).competitions.size(),
              2);
}

} // namespace
