/*
 * Follows a club's identity from the first name typed to later changes of its crest. Onboarding
 * leads through the manager's name, the club chooser and the club's name to the home screen; a
 * registered club reaches the same chooser from the account screen. What the screen shows is
 * compared with DataManager::data and with the account stored on the server, so a change has to
 * arrive in all of them. The crest tests set the coins before the launch, because these decide
 * whether a confirm is paid for or turned down.
 */
#include "core/data/DataManager.h"
#include "core/model/ProfileRules.h"
#include "season/reference/TeamDataHolder.h"
#include "shell/clubchooser/SwitchTeamManager.h"
#include "shell/starter/StarterManager.h"
#include "support/AnalyticsLog.h"
#include "support/FakeServer.h"
#include "support/Journey.h"

#include <QQuickItem>
#include <QRegularExpression>

namespace {

std::vector<std::int64_t> SquadUids()
{
    // Sorted, so that comparing the squads before and after a restart does not depend on the order
    // of the players.
    return SortedBy(Map(DataManager::data->squad.players, &Player::uid), std::identity());
}

const TeamData& IranianClub(int index)
{
    // The index is the same as in Tap("club", index) on the Iranian tab, and at() throws when it
    // is past the end of the league.
    return TeamDataHolder::LoadLeagueData(LeagueType::Iran_PermierLeague).team.at(index);
}

TEST_F(Journey, ANewClubIsSetUpAndOutlastsARestart)
{
    Launch();
    // Two letters are one too few, as the manager's name needs more than 2. The club's name is
    // later tried with 3 letters, where more than 3 are needed.
    Type("manager-name", "آر");
    Tap("next");
    See("نام وارد شده باید بیشتر از 2 حرف باشد");
    Type("manager-name", "آرش کمانگیر");
    Screenshot("starter-name", 8);
    // The chooser opens on the Iranian league, which does not list the club that the team wears at first: no club is
    // marked, and the second tap of a double tap does not mark the one under it.
    DoubleTap("next", DoubleTapPause);
    See("club-chooser");
    EXPECT_EQ(SwitchTeamManager::Ins().view.marked, std::nullopt);
    EXPECT_FALSE(Find("club-chooser/confirm")->property("enabled").toBool());
    PressBack();
    const QString firstClub = TextOf("chosen-club");

    // Opened again, it marks that club where its league is listed, and a confirm untouched keeps it.
    Tap("change-club");
    EXPECT_EQ(SwitchTeamManager::Ins().view.marked, std::nullopt);
    Tap("tab-English_PermierLeague");
    const auto& chooser = SwitchTeamManager::Ins().view;
    // An assertion and not an expectation, because the next line reads through the optional.
    ASSERT_TRUE(chooser.marked);
    EXPECT_EQ(chooser.teams.at(*chooser.marked).teamName, firstClub);
    Screenshot("starter-chooser-first");
    Tap("club-chooser/confirm");
    EXPECT_EQ(TextOf("chosen-club"), firstClub);

    Tap("change-club");
    Tap("tab-Spain_Laliga");
    // The Spanish league does not list the club chosen so far, so there is nothing to confirm on
    // this tab.
    EXPECT_FALSE(Find("club-chooser/confirm")->property("enabled").toBool());
    Tap("tab-Iran_PermierLeague");
    Tap("club", 2);
    Screenshot("starter-chooser");
    Tap("club-chooser/confirm");
    EXPECT_EQ(TextOf("chosen-club"), IranianClub(2).name_fa);
    Tap("change-club");
    // The chooser opens on the Iranian league again, which now does list the chosen club, so its
    // mark is there without changing the tab.
    EXPECT_EQ(SwitchTeamManager::Ins().view.marked, 2);
    PressBack();
    Screenshot("starter-club");

    Type("club-name", "شیر");
    Tap("finish");
    See("نام وارد شده باید بیشتر از 3 حرف باشد");
    Type("club-name", "شیران البرز");
    Tap("finish");
    Screenshot("starter-finish", 8);
    DoubleTap("start-game");
    See("to-Formation");
    SeeNo("loading");
    Screenshot("home-new-club", 3);

    const Account account = server.Stored();
    EXPECT_EQ(account.profile->nickname, "آرش کمانگیر");
    EXPECT_EQ(account.team->teamName, "شیران البرز");
    // The server identifies the crest by the club's English name, while the chooser's result on
    // the screen is the Persian one.
    EXPECT_EQ(account.team->teamUniqId, IranianClub(2).name_en);
    EXPECT_EQ(TextOf("counter-Gem").toInt(), account.res->gem);
    // The counter may group its digits: "1,250" has to become "1250", since toInt gives 0 for a
    // text with other characters in it.
    EXPECT_EQ(TextOf("counter-Coin").remove(QRegularExpression("\\D")).toInt(), account.res->coin);
    EXPECT_THAT(AnalyticsLog::Events(),
                testing::IsSupersetOf({"registration_screen_open_03", "name_typed_06", "team_selected_08",
                                       "start_game_click_10", "main_screen_open_13"}));
    EXPECT_FALSE(StarterManager::IsOnboarding());

    const auto uids = SquadUids();
    Restart();
    See("to-Formation");
    // The fixed size keeps the comparison below from passing on two empty squads.
    EXPECT_EQ(uids.size(), 17u);
    EXPECT_EQ(SquadUids(), uids);
}

TEST_F(Journey, ARegisteredClubChangesItsCrestForCoinsOrAVideo)
{
    // These 5 coins pay for exactly one change. The second change finds 0 left, is turned down,
    // and goes through by video from the chooser that is still open.
    LaunchWithClub([](Account& account) { account.res->coin = 5; });
    Tap("to-Account");
    Tap("change-club");
    Tap("club", 1);
    Screenshot("club-change", 3);
    DoubleTap("club-chooser/confirm");
    See("تیم شما با موفقیت تغییر کرد");
    EXPECT_EQ(DataManager::data->res.coin, 0);

    Tap("change-club");
    Tap("club", 3);
    Tap("club-chooser/confirm");
    See("پول نقد کافی ندارید");
    Tap("by-video");
    SeeNo("club-chooser");

    EXPECT_EQ(server.Stored().team->teamUniqId, IranianClub(3).name_en);
    EXPECT_EQ(DataManager::data->team.teamUniqId, IranianClub(3).name_en);
    // Changing the crest leaves the name that the user gave the club as it was.
    EXPECT_EQ(TextOf("team-name"), "شیران پایتخت");
}

TEST_F(Journey, ARegisteredClubsConfirmOfTheClubItWearsSendsAndSaysNothing)
{
    LaunchWithClub([](Account& account) { account.res->coin = ProfileRules::ClubChangeCoins; });
    // The relay stands before the test server and passes requests on to its core, so they can be
    // counted while the account is still kept in server.
    FakeServer line;
    line.RelayTo(server.Core());
    const QString changed = "تیم شما با موفقیت تغییر کرد";
    const auto sent = [&] { return line.Payloads("RequestToUpdateTeamUniqueId").size(); };
    // The chooser marks the club worn, and its confirm only closes the chooser, with coins or without.
    const auto confirmTheClubWorn = [&](const char* league) {
        Tap("change-club");
        Tap(QString("tab-") + league);
        // A failed assertion leaves just this lambda; the test itself goes on after the call.
        ASSERT_TRUE(SwitchTeamManager::Ins().view.marked);
        EXPECT_FALSE(Sees("club-chooser/by-video"));
        Screenshot("club-change-worn");
        Tap("club-chooser/confirm");
        SeeNo("club-chooser");
        // A message could come up a little later, so the test waits before it states that there is
        // none.
        Wait(1);
        EXPECT_FALSE(Sees(changed));
        EXPECT_FALSE(Sees("پول نقد کافی ندارید"));
    };
    Tap("to-Account");
    confirmTheClubWorn("English_PermierLeague");
    EXPECT_EQ(sent(), 0);
    EXPECT_EQ(DataManager::data->res.coin, ProfileRules::ClubChangeCoins);

    Tap("change-club");
    Tap("tab-Iran_PermierLeague");
    Tap("club", 1);
    EXPECT_TRUE(Sees("club-chooser/by-video"));
    Tap("club-chooser/confirm");
    See(changed);
    EXPECT_EQ(sent(), 1);
    // The message of the paid change has to be gone first, because the next call expects not to
    // see that same text.
    SeeNo(changed);

    confirmTheClubWorn("Iran_PermierLeague");
    EXPECT_EQ(sent(), 1);
    EXPECT_EQ(server.Stored().team->teamUniqId, IranianClub(1).name_en);
}

} // namespace
