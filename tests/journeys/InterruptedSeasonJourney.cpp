/*
 * Interrupts a season at its weak moments, such as a quit match, a stopped server, a lost request
 * or reply, a restriction or an unreadable store, and checks that a match day is settled once. The
 * fixture joins a league and keeps the stored account in before, which ExpectMatchesBooked uses as
 * its baseline. Failures are made either by stopping serverProcess or by a FakeServer that relays
 * to the server and loses the chosen upload. Most tests then retry or restart and compare the
 * server's account with the game's wallet and calendar.
 */
#include "core/Hooks.h"
#include "core/data/DataManager.h"
#include "engine/platform/Preferences.h"
#include "match/realtime/MatchSystems.h"
#include "match/screens/MatchResultUI.h"
#include "season/LeagueEvents.h"
#include "season/aftermatch/MatchSquadExpManager.h"
#include "season/flow/SeasonManager.h"
#include "season/reference/TeamDataHolder.h"
#include "season/store/CompetitionSerializer.h"
#include "season/store/DataManager_League.h"
#include "season/store/ServerCompetitionsResponse.h"
#include "server/Restriction.h"
#include "shell/clubchooser/SwitchTeamManager.h"
#include "shell/navigation/CanvasManager.h"
#include "support/FakeServer.h"
#include "support/Journey.h"
#include "support/LiveMatch.h"
#include "support/SeasonSteps.h"

namespace {

constexpr auto Upload = "RequestToUpdatePlayerDataAfterEndMatchV6";

struct InterruptedSeason : Journey {
    InterruptedSeason()
    {
        LaunchWithClub();
        SeasonSteps::JoinLeague(*this);
        // Taken after joining the league, so that only matches change the figures compared with
        // it.
        before = server.Stored();
    }

    static std::vector<ScheduledMatch> UserMatches()
    {
        return Filter(SeasonManager::Ins().Calendar.GetAllMatches(), &ScheduledMatch::IsPlayer);
    }

    /// On the server, and in the game's wallet and calendar.
    void ExpectMatchesBooked(int count)
    {
        const Account stored = server.Stored();
        EXPECT_EQ(stored.gameTimers->firstMatch, count);
        EXPECT_EQ(stored.careerStats->stats.TotalMatches(), count);
        // A match costs one energy, so a day settled twice would show here as well as in the match
        // counts.
        EXPECT_EQ(stored.res->energy, before.res->energy - count);
        EXPECT_EQ(DataManager::data->res.energy, stored.res->energy);
        EXPECT_EQ(DataManager::data->res.coin, stored.res->coin);
        EXPECT_EQ(std::ranges::count_if(UserMatches(), &ScheduledMatch::IsPlayed), count);
        // These keys mark a match under way; one left behind would make the next start settle a
        // day that is already booked.
        EXPECT_FALSE(Preferences::HasKey("CompetitionCheckDone") || Preferences::HasKey("CompetitionCheckDone2"));
    }

    Account before;
};

TEST_F(InterruptedSeason, AMatchThatWasQuitIsSettledFromItsLastGoalAtTheNextStart)
{
    SeasonSteps::StartNextMatch(*this);
    LiveMatch::SkipIntro(*this);
    MatchSimulatorVisual& sim = MatchSimulatorVisual::Ins();
    const bool isHome = sim.match->IsPlayerHome();
    for (const bool byUser : {true, true, true, false, false})
        sim.systems->matchSimulatorEvents.RecordGoal(byUser == isHome);
    EXPECT_TRUE(Preferences::HasKey("CompetitionCheckDone"));

    Restart();
    See("experience");
    Screenshot("match-resumed", 2);
    // These are lower bounds, since the running match may add goals of its own to the five
    // recorded here.
    EXPECT_GE(UserMatches().front().MatchData->PlayerGoal(), 3);
    EXPECT_GE(UserMatches().front().MatchData->PlayerGoalRecived(), 2);
    ExpectMatchesBooked(1);

    Restart();
    // A second start must find nothing left to settle.
    ExpectMatchesBooked(1);
}

TEST_F(InterruptedSeason, AResultThatCouldNotBeUploadedIsShownOnceThenPaidOnceAndLeadsWhereItWould)
{
    SeasonSteps::StartNextMatch(*this);
    // Stopped only after the match has begun, so that it is the upload at the end which fails.
    serverProcess.Stop();
    LiveMatch::SkipIntro(*this);
    Tap("skipMatch");
    See("disconnected", 120);
    Screenshot("match-upload-failed");
    // A copy, as the score is compared again after the result and rewards are closed.
    const CompactMatchData seen = *MatchSimulatorVisual::Ins().match;

    serverProcess.Start();
    Wait(3);
    Tap("تلاش دوباره");
    SeeNo("loading");
    WaitUntil([] { return !SeasonManager::Ins().IsBusy(); }, "the day to be uploaded");
    Screenshot("match-upload-retried");
    // The user saw the match end: its result stands before the rewards, with no word of an unfinished match.
    EXPECT_FALSE(Sees("نتیجه مسابقه ناتمام شما"));
    EXPECT_FALSE(Sees("experience"));
    LiveMatch::CloseResult(*this);
    See("experience");
    Screenshot("match-upload-retried-rewards");
    SeasonSteps::CloseRewards(*this);
    EXPECT_EQ(CanvasManager::Ins().LasrController(), CanvasType::Compotiton);

    const CompactMatchData& booked = *UserMatches().front().MatchData;
    EXPECT_EQ(std::pair(booked.HomeGoal, booked.AwayGoal), std::pair(seen.HomeGoal, seen.AwayGoal));
    EXPECT_EQ(server.Stored().ticket->goal, seen.PlayerGoal());
    EXPECT_EQ(server.Stored().ticket->goalReceived, seen.PlayerGoalRecived());
    ExpectMatchesBooked(1);
    const PlayerPtr keeper = DataManager::data->squad.OnBoardPlayers().front();
    // The keeper loses 15 stamina and regains a share by overall: 66 gives 660 / 110 = 6, so 9
    // below the maximum. A day applied twice would also make totalMatch 2.
    EXPECT_EQ(std::pair(keeper->totalMatch, keeper->stamina),
              std::pair(1, Player::MaxStamina - 15 + keeper->overall * 10 / 110));
}

TEST_F(InterruptedSeason, ATaskThatAWonMatchFinishesIsToldOnceAfterItsResultAndRewardsThoughItsUploadFailedFirst)
{
    const QString taskDone = "ماموریت روزانه انجام شد!";
    // The task stands at 2 and the match brings it to 3. The restart below makes the game read the
    // edited account.
    server.Edit([](Account& account) { account.dailyTask->tasks = {{"match", 2, ""}}; });
    Restart();
    // What each of the task's toasts covered.
    QStringList covered;
    // The subscription lasts as long as this variable. The list it writes to is declared before it
    // and so is destroyed after it.
    const Subscription onToast = Hooks::OnSuccessToast.Subscribe([&](const QString& text) {
        if (text == taskDone)
            covered << (MatchResultUI::Ins().view.panel          ? "the result"
                        : MatchSquadExpManager::Ins().view.panel ? "the rewards"
                                                                 : "neither");
    });

    SeasonSteps::StartNextMatch(*this);
    serverProcess.Stop();
    SeasonSteps::EndMatchLeavingResult(*this, 3, 0);
    See("disconnected", 120);
    serverProcess.Start();
    Wait(3);
    Tap("تلاش دوباره");
    WaitUntil([] { return !SeasonManager::Ins().IsBusy(); }, "the day to be uploaded");
    See("پیروزی");
    LiveMatch::CloseResult(*this);
    SeasonSteps::CloseRewards(*this);
    See(taskDone);
    Screenshot("match-task-done");
    // One entry means one toast, and its value means that both the result and the rewards had been
    // closed by then.
    EXPECT_EQ(covered, QStringList{"neither"});
    EXPECT_EQ(server.Stored().dailyTask->tasks.at(0).progress, 3);
}

TEST_F(InterruptedSeason, TheUnfinishedDayOfARestrictedAccountWaitsForTheRestrictionToEnd)
{
    SeasonSteps::StartNextMatch(*this);
    Store store(server.DataFolder());
    // The restriction is written straight into the server's store and lasts two days, so the three
    // days slept later go past its end.
    RestrictAccount(store, server.Stored().publicId, server.Now().ToDate().addDays(2).toString(Qt::ISODate));

    Restart();
    Wait(3);
    EXPECT_TRUE(Sees("پایان زمان محدودیت"));
    // A restriction must be told as such, not as a failed connection.
    EXPECT_FALSE(Sees("disconnected"));

    Sleep(TimeSpan::Days(3));
    Restart();
    SeasonSteps::CloseRewards(*this);
    ExpectMatchesBooked(1);
}

TEST_F(InterruptedSeason, AnUploadWhoseReplyWasLostIsSentAgainAndPaidOnce)
{
    FakeServer line;
    line.RelayTo(server.Core());
    line.LoseReplies(Upload, 1);

    SeasonSteps::PlayNextMatch(*this, 1, 0);
    // The server received the upload twice, once for the lost reply and once for the retry, yet
    // may book only one match.
    EXPECT_EQ(line.Payloads(Upload).size(), 2);
    ExpectMatchesBooked(1);
}

TEST_F(InterruptedSeason, ADayThatWasStoredWithEveryReplyLostIsNotPlayedAgainAndSettlesNoOther)
{
    FakeServer line;
    line.RelayTo(server.Core());
    // The replies are lost, not the requests, so the server has stored the day while the game
    // believes that it failed.
    line.LoseReplies(Upload, 100);

    SeasonSteps::StartNextMatch(*this);
    SeasonSteps::EndMatchLeavingResult(*this, 6, 5);
    See("disconnected", 120);
    line.LoseReplies(Upload, 0);
    Wait(3);
    Tap("تلاش دوباره");
    LiveMatch::CloseResult(*this);
    See("هفته 2");
    Wait(2);

    EXPECT_GT(server.Stored().res->coin, before.res->coin);
    // The retry must keep the result that was played, not simulate another.
    EXPECT_EQ(UserMatches().front().MatchData->PlayerGoal(), 6);
    ExpectMatchesBooked(1);

    SeasonSteps::PlayNextMatch(*this, 0, 1);
    // The next match is booked as a second one, which shows that the repeated upload did not
    // settle a further day.
    ExpectMatchesBooked(2);
}

TEST_F(InterruptedSeason, WhileItsUploadIsTriedAgainTheSpinnerLiesOverNoFigureOfTheResultAndTakesTheTaps)
{
    FakeServer line;
    line.RelayTo(server.Core());
    // Losing the requests keeps the upload from succeeding, so the overlay stays through the
    // retries until the game gives up.
    line.LoseRequests(Upload, 100);

    SeasonSteps::StartNextMatch(*this);
    SeasonSteps::EndMatchLeavingResult(*this, 2, 1);
    See("busy/spinner");
    Screenshot("match-result-busy", 3);
    // Every look, until the game gives up: the figures of the result that the spinner covers, and whether a tap
    // could reach the continue button through the overlay.
    int looks = 0;
    QStringList covered;
    bool couldContinue = false;
    WaitUntil(
        [&] {
            if (Sees("disconnected"))
                return true;
            const QList<QQuickItem*> spinner = Controls::Named(Window().contentItem(), "busy/spinner");
            const QList<QQuickItem*> result = Controls::Named(Window().contentItem(), "matchResult");
            // Moments without both the spinner and the result are not counted as looks.
            if (spinner.isEmpty() || result.isEmpty())
                return false;
            ++looks;
            const QRectF spun = Controls::ShownRect(spinner.front());
            for (const QQuickItem* figure : Controls::Figures(result.front())) {
                if (spun.intersects(Controls::ShownRect(figure)))
                    covered << Controls::TextOf(figure);
            }
            for (QQuickItem* button : Controls::Named(result.front(), "continue"))
                couldContinue = couldContinue || Controls::IsReachable(button);
            return false;
        },
        "the upload to be given up", 120);
    // Without at least one look the two checks below would pass for nothing.
    EXPECT_GT(looks, 0);
    covered.removeDuplicates();
    EXPECT_EQ(covered, QStringList{});
    EXPECT_FALSE(couldContinue);
    EXPECT_GT(line.Payloads(Upload).size(), 1) << "not tried again";
}

TEST_F(InterruptedSeason, BackingOutOfTheCountriesKeepsTheOldSeasonAndTheUnlocks)
{
    const Competitions old = DataManager_League::ActiveCompetitions();
    const std::vector unlocked{TournamentType::AFC_ChallengeLeague};
    DataManager::data->careerStats.stats.UnlockedTournaments = unlocked;

    LeagueEvents::OnSelectLeague.Raise(LeagueType::Iran_Azadegan);
    See("nations");
    PressBack();
    SeeNo("busy");

    // Leaving the nation list before choosing one must not have begun to replace the season.
    EXPECT_EQ(DataManager_League::ActiveCompetitions(), old);
    EXPECT_EQ(DataManager::data->careerStats.stats.UnlockedTournaments, unlocked);
    SeasonSteps::PlayNextMatch(*this, 1, 0);
    ExpectMatchesBooked(1);
}

TEST_F(InterruptedSeason, TwoFixturesOnOneDayTakeOnePressOfPlayEach)
{
    // In both copies of the season, as if it had been made so.
    UserMatches()[1].MatchData->BeginTimeStamp = UserMatches()[0].MatchData->BeginTimeStamp;
    // UserMatches returns a new list, but MatchData points into the live season, so the shared
    // date is already in the competitions packed here for the server.
    server.Transact([](Call& call) {
        for (const auto& competition : DataManager_League::ActiveCompetitions())
            call.Document<ServerCompetitionsResponse>().competitions[competition->Id] =
                CompetitionSerializer::Pack(*competition);
    });
    SeasonManager::Ins().RebuildCalendar();

    Tap("to-Compotiton");
    DoubleTap("play");
    LiveMatch::Skip(*this);
    SeasonSteps::CloseRewards(*this);
    // The double tap on play may start only the first of the day's two matches; the second waits
    // for a press of its own.
    ExpectMatchesBooked(1);

    SeasonSteps::PlayNextMatch(*this);
    ExpectMatchesBooked(2);
}

TEST_F(InterruptedSeason, ASeasonThatCannotBeReadIsNotTakenForNoSeason)
{
    ExpectWarning("The stored season cannot be read");
    // The added entry cannot be unpacked, so the load fails although the other competitions are
    // intact.
    server.Transact([](Call& call) { call.Document<ServerCompetitionsResponse>().competitions["last"] = "AAAA"; });
    Quit();
    Open();

    See("disconnected");
    EXPECT_TRUE(DataManager_League::ActiveCompetitions().empty());
    // Offering a new season here would let the user replace the one still on the server, so the
    // game has to report a failure instead.
    EXPECT_FALSE(Sees("شروع فصل جدید"));
}

TEST_F(InterruptedSeason, ASeasonThatCannotBeMadeLeavesTheOldOneAndTheUnlocks)
{
    ExpectWarning("A season could not be made");
    const Competitions old = DataManager_League::ActiveCompetitions();
    const QString stored = server.Send("RequestToGetCompetition").data;
    const std::vector unlocked{TournamentType::AFC_ChallengeLeague};
    DataManager::data->careerStats.stats.UnlockedTournaments = unlocked;
    // Three teams are too few for a World Cup, so the making of the season fails after the nation
    // has been chosen.
    TeamDataHolder::teamData["FIFA_WorldCup"].team.resize(3);

    Tap("to-Compotiton");
    LeagueEvents::OnSelectLeague.Raise(LeagueType::Iran_Azadegan);
    Tap("nation-" + TeamDataHolder::teamData["FIFA_WorldCup"].team.front().name_en);
    See("شروع فصل جدید ممکن نشد");

    EXPECT_FALSE(Sees("busy"));
    EXPECT_EQ(DataManager_League::ActiveCompetitions(), old);
    EXPECT_EQ(DataManager::data->careerStats.stats.UnlockedTournaments, unlocked);
    // The server's reply must be the same as before the attempt, so nothing of the failed season
    // was uploaded.
    EXPECT_EQ(server.Send("RequestToGetCompetition").data, stored);
}

TEST_F(InterruptedSeason, AClubSwitchReachesEveryCompetitionButTheWorldCup)
{
    const auto userTeams = [] {
        return Map(DataManager_League::ActiveCompetitions(),
                   [](const auto& competition) { return competition->GetUserTeamShell()->TeamId; });
    };
    const QString club = TeamDataHolder::LoadLeagueData(LeagueType::Spain_Laliga).team.front().name_en;
    server.Edit([&](Account& account) { account.team->teamUniqId = club; });
    // The server's account was changed first, so the event tells the game of a switch that the
    // restart will find stored too.
    SwitchTeamManager::OnChangeTeamId.Raise(club);
    // The first two competitions take the new club, while the World Cup, listed last, keeps the
    // nation.
    EXPECT_THAT(userTeams(), testing::ElementsAre(club, club, "iran"));

    Restart();
    EXPECT_THAT(userTeams(), testing::ElementsAre(club, club, "iran"));
}

} // namespace
