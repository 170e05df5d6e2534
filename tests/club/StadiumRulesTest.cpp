/*
 * Checks a stadium's upgrade prices, match income, detail panels and fan numbers by working them
 * out from one made-up stadium with round figures. The rules take the stadium, the owned levels
 * and the fans as arguments, so those tests need no account or server. The last test looks at the
 * real catalogue instead and has to load the content first.
 */
#include "club/stadium/StadiumRules.h"
#include "club/stadium/FanbaseRules.h"
#include "club/stadium/StadiumDetailManager.h"
#include "engine/assets/Pictures.h"
#include "support/Printers.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

namespace {

const StadiumDataModel Arena{
    .price = 13'000, .capacity = 20'000, .ticketPrice = 375, .sponserIncome = 300, .staminaMul = 32};

TEST(StadiumRules, AnUpgradeCostsMoreAtEachLevel)
{
    const auto price = [](int level) {
        return StadiumRules::UpgradePrice(Arena, StadiumMenuType::PitchQuality, level);
    };
    // The prices are 13'000 divided by 12, 11, 10 and 9, cut to whole numbers. The shop's 866 is
    // 13'000 divided by 15.
    EXPECT_EQ(Map(std::array{1, 2, 3, 4}, price), (std::vector{1083, 1181, 1300, 1444}));
    EXPECT_EQ(StadiumRules::UpgradePrice(Arena, StadiumMenuType::Shop, 1), 866);
}

TEST(StadiumRules, TheCrowdIsBoundedByFansAndSeatsAndLevelsScaleParkingAndShopTwice)
{
    const auto income = [](StadiumItem owned, int fans) {
        const StadiumIncome paid = StadiumRules::GetCrowd(owned, Arena, fans).income;
        return std::vector{paid.attendance, paid.parking, paid.shop, paid.sponser};
    };
    EXPECT_EQ(income({}, 500), (std::vector{75, 0, 0, 60}));
    EXPECT_EQ(income({}, 120'000), (std::vector{2000, 12, 12, 60}));
    // Level 5 counts twice for the shop: 12 × 5 × 5 = 300. The sponsor grows once, from 60 to 300.
    EXPECT_EQ(income({.parking = 5, .sponser = 5, .shop = 5}, 120'000), (std::vector{2000, 320, 300, 300}));
    // With this many fans the seats are the limit, so capacity level 5 raises attendance fivefold.
    EXPECT_EQ(income({.capacity = 5}, 120'000)[0], 10'000);
}

TEST(StadiumRules, ASubPanelShowsItsLevelAndEndsAtFive)
{
    // Level 4 of 5 gives four fifths of the stamina value 32, which is 25.6.
    const auto pitch = StadiumDetailBase::Of(StadiumMenuType::PitchQuality, Arena, {.pitchQuality = 4});
    EXPECT_EQ(pitch.stats.value, "25.6");
    EXPECT_EQ(pitch.price, "1444");
    EXPECT_EQ(pitch.impacts.at(1), "کاهش مصدومیت:  <color=white>13 درصد");

    const auto parking = StadiumDetailBase::Of(StadiumMenuType::Parking, Arena, {.capacity = 2, .parking = 5});
    EXPECT_EQ(parking.stats.value, "160 ماشین");
    EXPECT_FLOAT_EQ(parking.stats.fillMax, 400.0f / 2600);
    EXPECT_EQ(parking.price, "MAX");
    EXPECT_FALSE(parking.upgradeBtn);
}

TEST(FanbaseRules, ResultsAndCompetitionsCountWithinTheLimits)
{
    const auto fans = [](std::vector<CompetitionStatEntry> entries) { return FanbaseRules::Fanbase({entries, {}}); };
    EXPECT_EQ(fans({}), 500);
    EXPECT_EQ(fans({{.CompetitionId = "Iran_PermierLeague", .Wins = 10, .Draws = 2},
                    {.CompetitionId = "Iran_HazfiCup", .Type = CompetitionType::Knockout, .Losses = 3}}),
              1555);
    // A club starts at 500 fans, and this one cup win adds 90.
    EXPECT_EQ(fans({{.CompetitionId = "Iran_HazfiCup", .Wins = 1}}), 590);
    // Losses cannot take the number below 500.
    EXPECT_EQ(fans({{.CompetitionId = "StarsLeague", .Losses = 40}}), 500);
    // The largest int must end at the upper limit and not wrap round to a small or negative
    // number.
    EXPECT_EQ(fans({{.Wins = std::numeric_limits<int>::max()}}), 120'000);
}

TEST(StadiumCatalogue, EveryStadiumHasAPriceAndABanner)
{
    // Constructing the server loads the catalogue and pictures, so it has to come before the first
    // lookup.
    const TestServer loadsTheContent;
    ASSERT_TRUE(StadiumCatalogue::Find(StartingStadiumId));
    for (const StadiumDataModel& stadium : StadiumCatalogue::Data()) {
        EXPECT_GT(stadium.price, 0);
        EXPECT_NE(Pictures::OrDefault(StadiumCatalogue::GetBanner(stadium.id), ""), "") << stadium.id.toStdString();
    }
}

} // namespace
