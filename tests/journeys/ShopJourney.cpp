/*
 * Plays through the shop and the transfer window by tapping controls by name, as a user would.
 * Each test launches a club of its own, with the balances it needs set on the account beforehand,
 * and then compares three views of a purchase: the text on screen, the client's
 * `DataManager::data` and the account in `server.Stored()`. Steps build on one another, so
 * balances carry over from one purchase to the next within a test.
 */
#include "core/data/DataManager.h"
#include "core/data/DataManager_GameTimers.h"
#include "core/util/Utilities.h"
#include "engine/base/Lists.h"
#include "support/AnalyticsLog.h"
#include "support/Controls.h"
#include "support/Journey.h"

namespace {

TEST_F(Journey, TooFewGemsLeadToTheFreeCardWhoseCooldownSurvivesARestart)
{
    LaunchWithClub([](Account& account) { account.res->gem = 8; });
    Tap("buy-Coin");
    Tap("offer-coin_1");
    // The angle brackets are the markup around the number, so 112 or 120 would not match.
    EXPECT_TRUE(TextOf("not-enough-gems").contains(">12<"));
    EXPECT_FALSE(Sees("confirm"));
    Screenshot("shop-not-enough-gems");
    Tap("go-to-shop");
    See("tab-Gem/alert");
    Screenshot("shop-gems");

    Tap("free-card");
    // Closing the video at once earns nothing, so the stored gems stay at 8. The later attempt
    // pays 15: 8 + 15 = 23.
    Tap("video/close");
    EXPECT_EQ(server.Stored().res->gem, 8);
    EXPECT_EQ(AnalyticsLog::LastParameters()["status"], "Failed");

    Wait(2);
    Tap("free-card");
    See("free-card/cooldown");
    EXPECT_EQ(DataManager::data->res.gem, 23);
    EXPECT_FALSE(Sees("tab-Gem/alert"));

    Sleep(TimeSpan::Minutes(20));
    Restart();
    EXPECT_EQ(DataManager::data->res.gem, 23);
    Tap("buy-Gem");
    // The text says 39 minutes: an hour's cooldown less the 20 slept leaves 40, and the seconds
    // spent on the steps between take it just below.
    EXPECT_TRUE(TextOf("free-card/cooldown").startsWith("39 دقیقه"));
    Sleep(TimeSpan::Minutes(40));
    See("tab-Gem/alert");
    PressBack();
    SeeNo("shop");
}

TEST_F(Journey, CoinsABoosterAndSquadPlacesAreBoughtAndADoubleTapChargesOnce)
{
    LaunchWithClub();
    Tap("to-Shop");
    for (const QString tab : {"TToken", "Analyzetoken", "Skill", "Coin"}) {
        Tap("tab-" + tab);
        Screenshot("shop-" + tab.toLower(), 1);
    }
    Tap("offer-coin_2");
    DoubleTap("confirm");
    SeeNo("confirm");
    // One charge leaves 100 gems and 7700 coins; charging both taps would leave 50 and 10400.
    EXPECT_EQ(server.Stored().res->gem, 150 - 50);
    EXPECT_EQ(DataManager::data->res.coin, 5000 + 2700);

    Tap("tab-Booster");
    Tap("offer-BoosterRa");
    Tap("confirm");
    See("offer-BoosterRa/cooldown");
    Tap("offer-BoosterRa");
    EXPECT_FALSE(Sees("confirm") || Sees("offer-BoosterSe/cooldown"));
    EXPECT_EQ(DataManager::data->res.boosterRa, 4);
    Screenshot("shop-booster", 3);

    Tap("tab-Extra");
    Tap("buy-places");
    Tap("confirm");
    See("ظرفیت فعلی: 38 بازیکن");
    EXPECT_EQ(TextOf("buy-places"), "2500");
    // Continues from the 7700 coins above: the booster and the places cost 1500 each, which leaves
    // 4700.
    EXPECT_EQ(server.Stored().res->coin, 7700 - 1500 - 1500);
    Screenshot("shop-places", 9);
}

TEST_F(Journey, ATimedTokenOfferStaysLockedThroughItsLastSecond)
{
    LaunchWithClub([](Account& account) { account.res->coin = 10'000; });
    const int tokens = DataManager::data->res.skillSe;
    Tap("to-Shop");
    Tap("tab-Skill");
    Tap("offer-SkillSe");
    Tap("confirm");
    See("offer-SkillSe/cooldown");

    const TimeSpan left = Utilities::TimeSpendReverse(DataManager_GameTimers::ShopRewardTime(ResourceType::SkillSe));
    // Stops about three seconds short, so that the wait below can catch the label at "0 seconds",
    // when the offer must still be locked.
    Sleep(TimeSpan::Seconds(left.TotalSeconds() - 3));
    const QString lastSecond = "0 ثانیه";
    WaitUntil([&] { return TextOf("offer-SkillSe/cooldown") == lastSecond; }, lastSecond, 3);
    Screenshot("shop-skill-last-second", 0);
    TapAt(Controls::Centre(Find("offer-SkillSe")));
    EXPECT_FALSE(Sees("confirm"));

    SeeNo("offer-SkillSe/cooldown", 1);
    Tap("offer-SkillSe");
    Tap("confirm");
    See("offer-SkillSe/cooldown");
    // This text says that the time to receive the offer again has not come. Seeing it would mean
    // that the offer unlocked on screen too early.
    EXPECT_FALSE(Sees("زمان دریافت دوباره فرا نرسیده است."));
    EXPECT_EQ(server.Stored().res->skillSe, tokens + 2);
}

TEST_F(Journey, ARefusedTransferKeepsItsDialogAndAGrantedOneJoinsTheBench)
{
    LaunchWithClub([](Account& account) { account.res->coin = 60'000; });
    Tap("to-TransferWindows");
    const QString offer = "transfer-1";
    Tap(offer + "/buy");
    Screenshot("transfer-confirm");
    // Empties the balance on the server after the dialog opened, so the client still counts 60,000
    // coins and the refusal has to come from the server.
    server.Edit([](Account& account) { account.res->coin = 0; });
    Tap("confirm");
    See("موجودی شما کافی نیست.");

    // A double tap buys once, and its second tap does not open the card that the closing dialog uncovers.
    server.Edit([](Account& account) { account.res->coin = 60'000; });
    DoubleTap("confirm", DoubleTapPause);
    See(offer + "/owned");
    EXPECT_FALSE(Sees("details"));
    Screenshot("transfer-window", 9);

    const Account account = server.Stored();
    // Compares the whole squad as text, with the client's players turned back into the server's
    // form, so a difference in any written field or in the order fails.
    EXPECT_EQ(Json::Write(Map(DataManager::data->squad.players, &Player::ToServer)),
              Json::Write(account.squad->players));
    EXPECT_EQ(DataManager::data->res.coin, account.res->coin);
    EXPECT_LT(account.res->coin, 60'000);
    PressBack();
    See("to-TransferWindows");
}

} // namespace
