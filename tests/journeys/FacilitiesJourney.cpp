/*
 * Spends a club's coins on stadiums and staff and checks that the purchases reach the wallet, the
 * stored account and the income of a home match. Each test launches with its own account, and the
 * first also joins a league because it ends by playing matches. The expected balance is carried
 * along from step to step, so the order of purchases matters.
 */
#include "club/stadium/FanbaseManager.h"
#include "club/staff/StaffCatalogue.h"
#include "core/data/DataManager.h"
#include "season/aftermatch/SeasonRewards.h"
#include "season/flow/SeasonManager.h"
#include "support/Journey.h"
#include "support/Printers.h"
#include "support/SeasonSteps.h"

namespace {

using FacilitiesJourney = Journey;

int Coins()
{
    return DataManager::data->res.coin;
}

TEST_F(FacilitiesJourney, ABoughtAndUpgradedStadiumPaysAtTheNextHomeMatch)
{
    LaunchWithClub([](Account& account) {
        account.res->coin = 20'000;
        account.careerStats->stats.Entries = {{.CompetitionId = "Iran_Azadegan", .Matches = 100, .Wins = 100}};
    });
    SeasonSteps::JoinLeague(*this);
    Tap("to-Club");
    See("fanbase/9650 نفر");
    Screenshot("club-new");
    Tap("to-Stadium");
    Screenshot("stadiums");
    Tap("stadium-Nakhlestan");
    Screenshot("stadium-buy");
    Tap("buy-stadium");
    DoubleTap("confirm");
    Tap("select-stadium");
    See("انتخاب شده");
    // The stadium cost 13,000 of the 20,000 coins, and the double tap on the confirmation pays for
    // it once.
    EXPECT_EQ(Coins(), 7000);
    Screenshot("stadium-pitch", 8);
    Tap("tab-Capacity");
    DoubleTap("upgrade");
    See("6000 نفر");
    EXPECT_EQ(Coins(), 7000 - 1181);
    Screenshot("stadium-capacity");
    Tap("tab-TicketPrice");
    Tap("ticket-slider");
    Screenshot("stadium-tickets");
    Tap("submit-ticket");
    EXPECT_EQ(DataManager::data->facility.stadium.list.back().ticketPrice, 3);
    // These parts add up to 381, the figure checked on the ticket page, after viewing another
    // stadium, and when the home match is paid.
    const int income = 347 + 2 + 2 + 30;
    EXPECT_EQ(TextOf("income").toInt(), income);

    // Looking at another stadium changes nothing about the home ground.
    PressBack();
    Tap("stadium-Khaki");
    EXPECT_EQ(TextOf("select-stadium"), "انتخاب");
    EXPECT_EQ(FanbaseManager::Ins().HomeIncome().Coin(), income);

    Tap("tab-Staff");
    const HeadcoachDetails coach = StaffCatalogue::Headcoaches.front();
    Tap("staff-" + coach.id);
    Tap("sign");
    Screenshot("staff-confirm");
    DoubleTap("confirm");
    See("select-staff");
    // Signing a coach only buys him; the default one keeps the post until select-staff is tapped.
    EXPECT_TRUE(DataManager::data->facility.staff.headCoach.IsDefault());
    Screenshot("staff-signed", 8);
    Tap("select-staff");
    SeeNo("staff-details");
    Screenshot("staff-market", 8);
    PressBack();
    See("post-HeadCoach/" + coach.name_fa);
    Screenshot("club");

    Restart();
    EXPECT_EQ(Coins(), 7000 - 1181 - coach.price);
    // Plays on until a home match has been won. An away win pays the reward alone, and only the
    // home win adds the stadium's income, so both kinds are told apart if an away match comes
    // first.
    for (bool wasHome = false; !wasHome;) {
        const ScheduledMatch match = *SeasonManager::Ins().NextUserMatch();
        const int before = Coins();
        const auto reward =
            SeasonRewards::ForMatch(match.CompetitionType(), match.Competition->SubType(), OutcomeOf(1, 0));
        wasHome = match.IsPlayerHome();
        SeasonSteps::PlayNextMatch(*this, 1, 0);
        EXPECT_EQ(server.Stored().res->coin, before + reward.coin + (wasHome ? income : 0));
    }
}

TEST_F(FacilitiesJourney, UpgradingAnotherStadiumMakesItTheHomeGround)
{
    LaunchWithClub([](Account& account) {
        account.res->coin = 40'000;
        account.stadium->list.push_back({.id = "Kahkeshan", .pitchQuality = 4});
    });
    Tap("to-Club");
    Tap("to-Stadium");
    Tap("stadium-Kahkeshan");
    Tap("upgrade");
    See("upgrade/MAX");
    // The upgrade alone selects the stadium; no tap on select-stadium has come before.
    See("انتخاب شده");
    EXPECT_EQ(server.Stored().stadium->current, "Kahkeshan");
    Screenshot("stadium-max");
    Tap("tab-Shop");
    Tap("upgrade");
    // What the first upgrade left of the 40,000 coins does not cover this one.
    See("پول نقد کافی ندارید");
    PressBack();
    Screenshot("stadiums-last", 8);
}

TEST_F(FacilitiesJourney, TheMarketTurnsAWeakSquadAwayAndLeadsBackToTheLineUp)
{
    LaunchWithClub();
    Tap("to-Formation");
    Tap("head-coach");
    // The last coach in the catalogue asks for more than a new club's squad offers, so signing him
    // must end in his own refusal message.
    const HeadcoachDetails best = StaffCatalogue::Headcoaches.back();
    Tap("staff-" + best.id);
    Tap("special-info");
    Screenshot("staff-head-coach");
    See(best.GetSpecialDescription());
    SeeNo(best.GetSpecialDescription(), 6);
    Tap("sign");
    See(best.TooWeakMessage());
    PressBack();

    Tap("tab-Doctor");
    Tap("staff-" + StaffCatalogue::Doctors.back().id);
    Screenshot("staff-doctor", 8);
    PressBack();
    // The first press closes the doctor's details, the second leaves the market for the line-up it
    // was opened from.
    PressBack();
    See("head-coach");
}

} // namespace
