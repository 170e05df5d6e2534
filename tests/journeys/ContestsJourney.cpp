/*
 * Follows raids, events and leaderboards from signing up to the prize, and checks that points and
 * payments count once. The fixture sets the server's clock before launching, and the tests later
 * cross period ends by advancing that clock while the game is closed or by sleeping while it runs.
 * Some results are played through the game; others are written by server transactions, as in
 * TakeTheLead. The leaderboard failures come from a FakeServer that relays to the real one and
 * drops chosen replies.
 */
#include "core/data/DataManager.h"
#include "events/tournament/TournamentDto.h"
#include "net/requests/LeaderboardRequests.h"
#include "season/screens/NextMatchPanel.h"
#include "server/content/Period.h"
#include "server/contests/Raid.h"
#include "server/contests/Scoreboard.h"
#include "shell/pictures/PictureDownloads.h"
#include "support/FakeServer.h"
#include "support/Journey.h"
#include "support/SeasonSteps.h"

namespace {

class ContestsJourney : public Journey {
protected:
    /// Begins on a Tuesday, so that no period ends unasked.
    ContestsJourney()
    {
        server.AdvanceClock(UntilNextWeek(TimeSpan::Days(3.5)));
        LaunchWithClub();
    }

    TimeSpan UntilNextWeek(TimeSpan intoIt)
    {
        // Gives the span from now to a point inside the next week: with two days of this week left
        // and intoIt at 3.5 days, it is 5.5 days.
        return Period::Around(server.Now(), PeriodKind::Week).end + intoIt - server.Now();
    }
    static int Coins() { return DataManager::data->res.coin; }

    void OpenFromHome(const QString& screen)
    {
        Tap("to-Home");
        Tap("to-" + screen);
    }

    void OpenSprint()
    {
        OpenFromHome("Tournament");
        Tap("tab-raids");
        Tap("raid-sprint");
    }

    /// Loses at home until the next match is away.
    void ReachAnAwayMatch()
    {
        // Needs a joined league with matches to come. It plays nothing if the next match is
        // already away, and the 0-1 defeats earn no points that would disturb the scores checked
        // later.
        while (NextMatchPanel::Ins().TargetDay()->GetUserMatches().front().IsPlayerHome())
            SeasonSteps::PlayNextMatch(*this, 0, 1);
    }

    /// Puts the user beyond every rival's reach in the week's board, the week's event and the first raid.
    void TakeTheLead()
    {
        server.Transact([](Call& call) {
            const auto event = call.config.tournament.Entry<TournamentDto>("1_ThisWeek");
            // The board is chosen by the call's time, so the lead must be taken before the clock
            // passes into the next week.
            const Board week = Board::OfLeague(LeagueType::Iran_Azadegan, LeaderPeriodType::Weekly, call.now);
            for (const Board& board : {week, Board::OfEvent(event)})
                Scoreboard(call, board).Add(call.Caller().id, 1000);
            Raid raid = Raid::Load(call, 1);
            raid.RecordOf(call.Caller()).win = 100;
            raid.Save(call);
        });
    }

    /// Claims the one message whose id begins so, and gives the gems that it paid.
    int ClaimFromInbox(const QString& prefix)
    {
        const auto letters = Filter(server.Stored().serverMessages,
                                    [&](const auto& message) { return message.messageId.startsWith(prefix); });
        // Exactly one letter may match, as a second would mean that the same prize was sent twice.
        EXPECT_EQ(Count(letters), 1);
        const int before = DataManager::data->res.gem;
        const QString button = "message-" + letters.at(0).messageId + "/claim";
        Tap(button);
        // The wait ends when the gems change, so this helper suits only letters that pay gems.
        WaitUntil([&] { return DataManager::data->res.gem != before; }, "the prize");
        // The letter has been paid by now, so the server itself must turn down a second claim.
        EXPECT_TRUE(server.Refuses("RequestToClaimServerMessage", Json::Write(letters[0].messageId)));
        return DataManager::data->res.gem - before;
    }
};

TEST_F(ContestsJourney, AnAwayWinCountsEverywhereAndEachPrizeIsPaidOnce)
{
    SeasonSteps::JoinLeague(*this);
    ReachAnAwayMatch();

    OpenSprint();
    Tap("confirm");
    Tap("raid/back");
    // The button now offers entry instead of membership, as the sign-up has been made.
    See("raid-sprint/ورود");
    Screenshot("raids");
    Tap("tab-events");
    Tap("event-Running");
    Tap("signup");
    Tap("confirm");
    Tap("event/play");
    SeasonSteps::PlayNextMatch(*this, 3, 1);

    OpenSprint();
    See("raid");
    Screenshot("raid");
    Tap("tab-Table");
    // Three texts are joined into one: 3 goals scored, 1 conceded and a score of 3.
    EXPECT_EQ(TextOf("own-row/goalFor") + TextOf("own-row/goalRecived") + TextOf("own-row/score"), "313");
    Screenshot("raid-table");
    Tap("raid/back");
    Tap("tab-events");
    Screenshot("events");
    Tap("event-Running");
    See("playerItem");
    EXPECT_EQ(TextOf("playerPoints"), "3 امتیاز شما");
    EXPECT_EQ(TextOf("playerItem/score"), "3");
    Screenshot("event");
    Tap("event/back");

    OpenFromHome("Standing");
    Tap("choose-league");
    Screenshot("leaderboard-leagues");
    Tap("league-Iran_Azadegan");
    See("playerItem");
    EXPECT_EQ(TextOf("playerItem/score"), "3");
    See("ticket-points/3");
    // The screenshot would otherwise depend on how quickly the downloads finish.
    WaitUntil([] { return PictureDownloads::Ins().view.arrived >= 3; }, "the pictures of the special prizes");
    Screenshot("leaderboard");
    Tap("manager-row");
    Tap("public-profile/like");
    WaitUntil([&] { return TextOf("like").contains("1"); }, "the like");
    Screenshot("rival-profile");

    TakeTheLead();
    // The game is closed while the clock moves, so the week ends unseen and the prizes are met at
    // the next launch.
    Quit();
    server.AdvanceClock(UntilNextWeek(TimeSpan::Hours(1)));
    Launch();
    const int coins = Coins();
    OpenSprint();
    See("raid-finish");
    Screenshot("raid-finish");
    DoubleTap("raid-finish/claim");
    See("new-raid");
    // The coins were read after the launch, so the difference is the raid's prize alone, paid once
    // despite the double tap.
    EXPECT_EQ(Coins(), coins + 1600);

    Restart();
    Tap("to-Inbox");
    EXPECT_EQ(ClaimFromInbox("event-"), 120);
    EXPECT_GT(ClaimFromInbox("league-Iran_Azadegan-Weekly"), 0);
    PressBack();
    OpenSprint();
    See("آیا مایل به ثبت نام در");
}

TEST_F(ContestsJourney, AFinishedRaidWithoutAPrizeOffersANewOneAndNeverChargesUnasked)
{
    OpenSprint();
    Tap("confirm");
    Tap("tab-TableReward");
    Screenshot("raid-prizes");
    Tap("tab-Roles");
    Screenshot("raid-rules");
    Tap("tab-Main");
    server.Transact([](Call& call) {
        Raid raid = Raid::Load(call, 1);
        // A hundred goals conceded push the user down the table, out of reach of a prize.
        raid.RecordOf(call.Caller()).goalRecived = 100;
        raid.Save(call);
    });
    Sleep(TimeSpan::Hours(25));
    See("پایان نبرد");
    Tap("raid/back");

    // Read once the raid is over, so a charge for reopening it or for the cancelled sign-up would
    // show in the comparison below.
    const int coins = Coins();
    Tap("raid-sprint");
    Tap("raid-finish/close");
    Tap("raid-sprint/عضویت");
    Tap("cancel");
    EXPECT_EQ(server.Stored().res->coin, coins);
}

TEST_F(ContestsJourney, AnEventGoesFromUpcomingToRunningToEnded)
{
    OpenFromHome("Tournament");
    Tap("event-Upcoming");
    Tap("signup");
    Tap("confirm");
    Tap("event/play");
    See("تورنومنت شروع نشده است");
    Tap("tab-prizes");
    Screenshot("event-prizes", 9);

    Sleep(UntilNextWeek(TimeSpan::Hours(1)));
    See("event/شروع مسابقه");
    EXPECT_TRUE(TextOf("event").contains("پایان تورنومنت در"));
    // From one hour into the event's week, seven days lead to one hour past its end.
    Sleep(TimeSpan::Days(7));
    Tap("event/play");
    See("تورنومنت به پایان رسیده است");
}

TEST_F(ContestsJourney, ABoardThatFailsToArriveIsNotKeptAndNeverShowsTheOneBefore)
{
    OpenFromHome("Standing");
    See("board/manager-row");

    FakeServer line;
    line.RelayTo(server.Core());
    // The server still handles the requests; only the replies are lost, so the first board on
    // screen is the one that might wrongly remain.
    line.LoseReplies(GetOfflineLeaderboard::Uri, 100);
    Tap("tab-Weekly");
    See("جدول دریافت نشد", 120);
    SeeNo("board/manager-row");
    Screenshot("leaderboard-failed", 9);

    line.LoseReplies(GetOfflineLeaderboard::Uri, 0);
    Tap("retry-board");
    See("board/manager-row");
    // Counted after the retried board has arrived, so that going to the monthly tab and back must
    // be served from the boards already held.
    const auto asked = line.Payloads(GetOfflineLeaderboard::Uri).size();
    Tap("tab-Monthly");
    Tap("tab-Weekly");
    See("board/manager-row");
    EXPECT_EQ(line.Payloads(GetOfflineLeaderboard::Uri).size(), asked);
}

TEST_F(ContestsJourney, TheBoardsShowLastPeriodsWinnersAndTheirRules)
{
    OpenFromHome("Standing");
    See("قرعه‌کشی ماهانه");
    Tap("tab-Weekly");
    See("پایان هفته در");
    See("قرعه‌کشی فصلی");
    // The user has no score yet, so the weekly board has no row for them.
    EXPECT_FALSE(Sees("playerItem"));

    Tap("برندگان هفته قبل");
    See("winners/manager-row");
    Screenshot("leaderboard-winners");
    Tap("winners/close");
    Tap("rules");
    See("چهارم تا دهم");
    Screenshot("leaderboard-rules");
}

} // namespace
