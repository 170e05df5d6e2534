/*
 * Covers what the game shows for a season or an occasion: the New Year panel, the gift code field
 * and the prize draw's red dot. The fixture puts the switches and an empty account into global
 * state. A test then sets the clock or the configuration and raises OnDataReady, in that order,
 * since the raise is what makes the scene's components look at both. The midnight test raises it
 * once and leaves the rest to passing frames.
 */
#include "core/config/StoredConfig.h"
#include "core/data/DataManager.h"
#include "economy/shop/ShopMenuManager.h"
#include "engine/time/PersianDate.h"
#include "events/codes/PromoCodeManager.h"
#include "events/prize/PrizeManager.h"
#include "events/seasonal/NowruzPanel.h"
#include "net/NetTest.h"
#include "shell/notices/LocalNotificationManager.h"

namespace {

/// The New Year's decorations and tapping game are switched on, and the code shows after two taps.
class Seasonal : public NetTest {
protected:
    Seasonal()
    {
        GameValuesParser values;
        values.adType = AdType::Tapsell;
        values.nowruzActive = values.minigameBannerActive = true;
        values.minigameCounter = 2;
        values.minigameRewardCode = "NOWRUZ";
        GameValues::Initialize({.gameValues = {{{"GameValues", Json::Write(values)}}}});
        DataManager::data = std::make_shared<DataStruct>();
        DataManager::serverData = std::make_shared<GetUserAccountResponseV3>();
    }

    // The account, the server's data and the stored configuration are globals, so whatever stays
    // in them would reach the next test.
    ~Seasonal() override
    {
        DataManager::data.reset();
        DataManager::serverData.reset();
        storedConfig = {};
    }

    // Noon in UTC is 15:30 in Iran, so the date is the same by either clock and these days stay
    // clear of the midnight edge. The clock is set first because the raise makes the panel read
    // it.
    static void OnDay(int year, int month, int day)
    {
        GameClock::Set(PersianDate{year, month, day}.Midnight() + TimeSpan::Hours(12));
        DataManager::OnDataReady.Raise();
    }
};

TEST_F(Seasonal, TheNewYearShowsOnlyFromMidEsfandToTheThirteenthOfFarvardin)
{
    scene.Add<LocalNotificationManager>();
    NowruzPanel& nowruz = scene.Add<NowruzPanel>();
    // The season wraps around the year's end: month 12 from day 15, then month 1 up to day 13.
    // Both edges have a day on each side, and 1403 is a leap year, so its month 12 has a day 30.
    const struct {
        int year, month, day;
        bool shows;
    } days[] = {
        {1403, 10, 8, false}, {1403, 12, 14, false}, {1403, 12, 15, true}, {1403, 12, 30, true},
        {1404, 1, 1, true},   {1404, 1, 13, true},   {1404, 1, 14, false}, {1404, 6, 1, false},
    };
    for (const auto& [year, month, day, shows] : days) {
        OnDay(year, month, day);
        EXPECT_EQ(nowruz.view.panels, shows) << year << "/" << month << "/" << day;
        EXPECT_EQ(nowruz.view.main, shows) << year << "/" << month << "/" << day;
    }

    // Two taps would be enough for the code, but out of season they neither show anything nor
    // count. The first tap in season therefore still shows 1, and the second reaches
    // minigameCounter and brings the code.
    OnDay(1403, 10, 8);
    nowruz.ShowCode();
    nowruz.ShowCode();
    EXPECT_FALSE(LocalNotificationManager::Ins().view.item);
    OnDay(1404, 1, 2);
    nowruz.ShowCode();
    EXPECT_EQ(LocalNotificationManager::Ins().view.message, QString("1"));
    nowruz.ShowCode();
    EXPECT_EQ(LocalNotificationManager::Ins().view.message, QString("NOWRUZ"));
}

TEST_F(Seasonal, TheNewYearComesAndGoesAtMidnightInIranWhileTheGameStaysOpen)
{
    scene.Add<LocalNotificationManager>();
    const NowruzPanel& nowruz = scene.Add<NowruzPanel>();
    // Iran's clocks are three and a half hours ahead of UTC all year round.
    const auto midnightInIran = [](int year, int month, int day) {
        // Midnight() is taken as UTC, so Iran's midnight falls at 20:30 UTC on the day before.
        return PersianDate{year, month, day}.Midnight() - TimeSpan::Hours(3.5);
    };
    const auto shows = [&] { return std::pair(nowruz.view.panels, nowruz.view.main); };

    GameClock::Set(midnightInIran(1403, 12, 15) - TimeSpan::Minutes(1));
    DataManager::OnDataReady.Raise();
    EXPECT_EQ(shows(), std::pair(false, false));
    // The frames cross midnight by one second and OnDataReady is not raised again, so the panel
    // has to turn itself on.
    Frames::Pass(61);
    EXPECT_EQ(shows(), std::pair(true, true));

    // The phone slept through the holidays, and reads the clock anew.
    GameClock::Set(midnightInIran(1404, 1, 14) - TimeSpan::Minutes(1));
    // One second after the jump, 59 are left until the 14th and the panel still shows. The next 60
    // go one second past it.
    Frames::Pass(1);
    EXPECT_EQ(shows(), std::pair(true, true));
    Frames::Pass(60);
    EXPECT_EQ(shows(), std::pair(false, false));

    // Asked at the very moment of a change, it must give the following one. Returning the same
    // moment would leave no time to wait.
    EXPECT_EQ(NowruzPanel::NextChange(midnightInIran(1404, 1, 14)), midnightInIran(1404, 12, 15));
}

TEST_F(Seasonal, TheGiftCodeFieldIsEmptyEachTimeItsTabOpens)
{
    CanvasManager& canvas = scene.Add<CanvasManager>();
    ShopMenuManager& shop = scene.Add<ShopMenuManager>();
    PromoCodeManager& promo = scene.Add<PromoCodeManager>();

    shop.Open(ShopMenuType::PromoCode);
    promo.view.input = "half-typed";
    // The shop is closed through the canvas here and not through its own manager, and the field
    // must be cleared on this way too.
    canvas.CloseShop();
    shop.Open(ShopMenuType::PromoCode);
    EXPECT_EQ(promo.view.input, "");

    promo.view.input = "half-typed";
    // The second way to leave the tab: the shop stays open and only its tab changes.
    shop.SwitchTo(ShopMenuType::Gem);
    shop.SwitchTo(ShopMenuType::PromoCode);
    EXPECT_EQ(promo.view.input, "");
}

TEST_F(Seasonal, ThePrizeDrawWearsARedDotOnlyWhenTheUserHasCodesToLookAt)
{
    PrizeManager& prize = scene.Add<PrizeManager>();
    // Sets up one prize and the user's codes for it, then has the manager read them. The codes are
    // filed under the prize's own id, which links the two.
    const auto drawWith = [](bool activeCodes, std::vector<QString> codes) {
        storedConfig.prize.data = {
            {"Prize", Json::Write(PrizeModel{.id = "yalda", .activeCodes = activeCodes, .activePrizeButton = true})}};
        DataManager::serverData->prize = PrizeCollection{.codes = {{{"yalda", std::move(codes)}}}};
        DataManager::OnDataReady.Raise();
    };

    // Of the three calls only the last has both active codes and a code to show. The first also
    // proves that the header button does not depend on the dot.
    drawWith(true, {});
    EXPECT_TRUE(prize.view.headerButton);
    EXPECT_FALSE(prize.view.alert);
    drawWith(false, {"A1"});
    EXPECT_FALSE(prize.view.alert);
    drawWith(true, {"A1"});
    EXPECT_TRUE(prize.view.alert);
}

} // namespace
