/*
 * Registers a second club on the test server, opens its public profile from the user's own club,
 * and checks the name, the like button, the cups and the badges. RegisterRival works under another
 * device id and puts the first one back, so that the launch afterwards is the user's.
 */
#include "engine/platform/Preferences.h"
#include "shell/publicprofile/ViewUserAccountController.h"
#include "shell/publicprofile/ViewUserAccountManager.h"
#include "support/Journey.h"

namespace {

const QString MarkupName = "<color=red>کاوه<img src=x>";

/// An older account, whose titles are in its totals and not in a career.
QString RegisterRival(TestServer& server)
{
    // Register, Edit and Stored act for the device that the server names, so the id must be
    // restored before returning.
    const QString user = std::exchange(server.device, "rival");
    server.Register(MarkupName, "عقاب‌های جنوب");
    server.Edit([](Account& account) {
        account.squad->formationOverall = 60;
        account.squad->squadOverall = 1012;
        GameplayStruct& gameplay = account.gameplayData->gameplay;
        gameplay.totalTrophy.Add("offlineLeague", {.Iran_PermierLeague = 2, .Spain_Laliga = 1});
        gameplay.totalTrophy.Add("offlineKnockout", {.Iran_PermierLeague = 2, .Iran_Azadegan = 3});
        gameplay.offlineLeaderboard.Add("Monthly", {.Iran_PermierLeague = 4});
    });
    const QString publicId = server.Stored().publicId;
    server.device = user;
    return publicId;
}

TEST_F(Journey, APublicProfileShowsTheClubAndTakesALikeEveryTwoSeconds)
{
    const QString rival = RegisterRival(server);
    // A stored time that does not parse must not block the first like.
    Preferences::SetString("LikeResetTime", "unreadable");
    LaunchWithClub();
    ViewUserAccountController::Ins().Run(ViewUserAccountController::Ins().OnClick(rival));

    See("slot-10");
    EXPECT_EQ(TextOf("username"), MarkupName);
    EXPECT_FALSE(SeesStyled(MarkupName));
    Tap("like");
    See("1 پسند");
    Screenshot("public-profile");
    // Tapped again at once, the button asks for patience; after the pause it takes the like back,
    // from 1 to 0.
    Tap("like");
    See("ثانیه صبر کنید");
    Wait(8);
    Tap("like");
    See("0 پسند");

    Tap("tab-trophies");
    Screenshot("public-profile-trophies");
    // The rival's knockout totals, 2 + 3 = 5, without the 2 + 1 of the league.
    EXPECT_EQ(Sum(ViewUserAccountManager::Ins().view.trophies.cups, &CareerStatsEntryUI::titles), 5);
    Tap("tab-badges");
    Screenshot("public-profile-badges");
    EXPECT_EQ(TextOf("monthly"), "4");
    PressBack();
    SeeNo("public-profile");
}

} // namespace
