/*
 * Checks the purchases of a club's stadium, staff and analyses, mostly by comparing the wallet in
 * a reply with a known starting balance. The server is held to its own prices, levels and clock,
 * whatever the request claims, and several requests are sent twice to show that a repeat is not
 * charged. One test goes over HTTP to a ServerProcess on the same data folder; the others ask the
 * TestServer directly.
 */
#include "club/gameplan/LineUpPower.h"
#include "club/stadium/StadiumCatalogue.h"
#include "club/staff/StaffCatalogue.h"
#include "engine/reflect/EnumParser.h"
#include "net/records/JobRequest.h"
#include "support/Printers.h"
#include "support/RawHttp.h"
#include "support/ServerProcess.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

namespace {

constexpr int Plenty = 100'000;

class FacilityHandlers : public testing::Test {
protected:
    FacilityHandlers()
    {
        server.Register();
        // Coins, gems and analysis tokens start equal, so an expected balance is Plenty less what
        // was spent, whichever currency a price is in.
        server.Edit([](Account& account) { account.res->coin = account.res->gem = account.res->analyze = Plenty; });
    }

    ResourceCollection Pay(const QString& name, const auto& payload)
    {
        return server.Ask<ResourceCollection>(name, payload);
    }

    TestServer server;
};

TEST_F(FacilityHandlers, AStadiumIsBoughtOnceAtItsOwnPriceAndAtLevelOne)
{
    EXPECT_TRUE(server.Refuses("RequestToSelectStadium", "Shalizar"));
    for (const QString id : {"Nowhere", "Kahkeshan"})
        EXPECT_TRUE(server.Refuses("RequestToBuyStadium", JobRequest{1, "", StadiumItem{.id = id}}));

    // The request claims a capacity of 5, but the stored stadium has 1. The second attempt leaves
    // the same balance, so the price is taken once.
    const JobRequest job{1, "", StadiumItem{.id = "Shalizar", .capacity = 5}};
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(Pay("RequestToBuyStadium", job).coin, Plenty - StadiumCatalogue::Find("Shalizar")->price);
    EXPECT_EQ(server.Stored().stadium->list.size(), 2u);
    EXPECT_EQ(server.Stored().stadium->list.back().capacity, 1);
}

TEST_F(FacilityHandlers, AnUpgradeRaisesOnlyTheNamedLevelByOneUpToFive)
{
    constexpr auto Name = "RequestToUpgradeStadium";
    // Claims a capacity of 5 as well, though the upgrade named is the shop's. The comparison at
    // the end shows that the claim is not kept.
    const auto shopTo = [](std::uint8_t level, const QString& id = StartingStadiumId) {
        return JobRequest{0, "", std::pair{QString("Shop"), StadiumItem{.id = id, .capacity = 5, .shop = level}}};
    };
    // The shop stands at level one, so three would skip a level. The next refusal is for a stadium
    // that the club does not own.
    EXPECT_TRUE(server.Refuses(Name, shopTo(3)));
    EXPECT_TRUE(server.Refuses(Name, shopTo(2, "Shalizar")));
    // The repeated 2 and 5 stand for resent requests. They are accepted but not charged, so six
    // requests make four payments: 160 + 171 + 184 + 200 = 715 coins.
    for (const std::uint8_t level : {2, 2, 3, 4, 5, 5})
        Pay(Name, shopTo(level));
    EXPECT_TRUE(server.Refuses(Name, shopTo(6)));

    const Account account = server.Stored();
    EXPECT_EQ(Json::Write(account.stadium->list[0]), Json::Write(StadiumItem{.id = StartingStadiumId, .shop = 5}));
    EXPECT_EQ(account.res->coin, Plenty - 160 - 171 - 184 - 200);
}

TEST_F(FacilityHandlers, SigningExtendsAContractAndOnlySelectingPutsOnDuty)
{
    const DoctorDetails doctor = StaffCatalogue::Doctors.front();
    const std::pair choice{StaffType::Doctor, doctor.id};
    EXPECT_TRUE(server.Refuses("RequestToSelectStaff", choice));
    // A doctor's id is no head coach's, so the type and the id have to agree.
    EXPECT_TRUE(server.Refuses("RequestToBuyStaff", std::pair{StaffType::HeadCoach, doctor.id}));
    EXPECT_TRUE(
        server.Refuses("RequestToBuyStaff", std::pair{StaffType::HeadCoach, StaffCatalogue::Headcoaches.back().id}))
        << "the squad is too weak";

    Pay("RequestToBuyStaff", choice);
    // Unlike a stadium, a second signing is charged again. It adds to the contract, which holds
    // twice the duration once the doctor is selected.
    EXPECT_EQ(Pay("RequestToBuyStaff", choice)[doctor.PriceType()], Plenty - 2 * doctor.price);
    EXPECT_TRUE(server.Stored().staff->doctor.IsDefault());
    EXPECT_EQ(server.Send("RequestToSelectStaff", choice).data, "done");
    EXPECT_EQ(server.Stored().staff->doctor.GetCurrentDuration(), 2 * doctor.duration);
}

TEST_F(FacilityHandlers, OverHttpAStaffOfferAsksForThePowerOfTheLineUpAsTheGameCountsIt)
{
    const StaffDetails& offer = *StaffCatalogue::GetStaffById(StaffType::HeadCoach, "duarte_valverim");
    // Guards the figures that the test rests on: if the catalogue changes, it stops here and not
    // at a puzzling refusal.
    ASSERT_EQ(offer.minTeamOverall, 1250);
    server.Edit([&](Account& account) { TestServer::GiveMisplacedSquad(account, offer.minTeamOverall); });
    const Account misplaced = server.Stored();
    const Squad squad = Squad::FromServer(*misplaced.squad);
    // Both assertions are needed. The squad has to pass by one measure and fail by the other, or
    // the refusal below would not show which of them the server uses.
    ASSERT_GE(squad.SquadOverall(), offer.minTeamOverall) << "the cards' own overalls are enough";
    ASSERT_LT(LineUpPower::Of(squad, EnumParser<FormationType>::Parse(misplaced.team->formationType)),
              offer.minTeamOverall)
        << "the line-up's are not";

    ServerProcess process(server.DataFolder());
    process.Start();
    const auto sign = [&] {
        const QString choice = Json::Write(std::pair{StaffType::HeadCoach, offer.id});
        return RawHttp::Post(QUrl(process.Address()), RawHttp::Envelope("RequestToBuyStaff", choice, server.device));
    };
    EXPECT_EQ(sign().error, offer.TooWeakMessage());
    // Compares the whole record, so a charge or a contract left behind by the refused request
    // would show.
    EXPECT_TRUE(Json::Write(server.Stored().Record()) == Json::Write(misplaced.Record())) << "a refusal keeps nothing";

    // The eleven are reversed while the process runs, and the same offer is then accepted.
    server.Edit(TestServer::ReverseTheEleven);
    EXPECT_FALSE(sign().IsFailure());
    EXPECT_EQ(server.Stored().staff->headCoach.list.GetValue(offer.id, 0), offer.duration);
}

TEST_F(FacilityHandlers, FinishingAnAnalysisIsPricedFromTheSecondsLeft)
{
    EXPECT_TRUE(server.Refuses("RequestToStartAanalyze", "\"Free\""));
    EXPECT_EQ(Pay("RequestToStartAanalyze", QString("\"Advance\"")).analyze, Plenty - 2);

    // Five minutes cost five gems. The game names the seconds left as it counts them; the server's own count holds.
    struct Finish {
        int waited;
        double named;
        int price;
    };
    // A whole minute left costs a gem, rounded down, and the least price is one: 150 s left cost
    // 2, 299 cost 4 and 5 cost 1. With all 300 s left, naming 0 or 292 costs 4 and naming 1e300
    // costs 5, so a false count shifts the price by one gem at most here.
    const Finish finishes[] = {{150, 150, 2}, {295, 5, 1},    {1, 299, 4},  {0, 292, 4},
                               {0, 0, 4},     {200, -1e9, 1}, {0, 1e300, 5}};
    int gems = Plenty;
    for (const auto& [waited, named, price] : finishes) {
        Pay("RequestToStartAanalyze", QString("\"Basic\""));
        server.AdvanceClock(TimeSpan::Seconds(waited));
        // The balance runs on from round to round. The macro evaluates its arguments once, so the
        // price is subtracted once.
        EXPECT_EQ(Pay("RequestToForceFinishAanalyze", JobRequest{0, "Basic", named}).gem, gems -= price)
            << waited << " s after the start, naming " << named;
    }
}

TEST_F(FacilityHandlers, EachAnalysisIsFinishedForGemsOnlyOnce)
{
    const auto start = [&] { Pay("RequestToStartAanalyze", QString("\"Basic\"")); };
    // Reads the stored gems before sending, so the result is what this one request cost; 0 means
    // that it was accepted and charged nothing.
    const auto spentOnFinish = [&](double secondsLeft, const QString& level = "Basic") {
        const int before = server.Stored().res->gem;
        return before - Pay("RequestToForceFinishAanalyze", JobRequest{0, level, secondsLeft}).gem;
    };
    start();
    server.AdvanceClock(TimeSpan::Minutes(2));
    // Two analyses of one level now run, with 180 s and 300 s left.
    start();
    EXPECT_EQ(spentOnFinish(299, "Advance"), 0);
    // Naming 179 s fits the older analysis and costs 2. The same request again must not be taken
    // for the newer one, which still has 300 s.
    EXPECT_EQ(spentOnFinish(179), 2);
    EXPECT_EQ(spentOnFinish(179), 0) << "resent while another one runs";
    server.AdvanceClock(TimeSpan::Minutes(4));
    // Four minutes on, the second analysis has 60 s left, so 59 fits it.
    EXPECT_EQ(spentOnFinish(59), 1);
    EXPECT_EQ(spentOnFinish(50), 0) << "tapped again after a lost reply";
}

TEST_F(FacilityHandlers, TheFreeTokenFollowsTheServersOwnTimer)
{
    constexpr auto Name = "RequestToUpdateFreeAnalyzeTokenTime";
    const JobRequest<std::int64_t> job{99, "", 0};
    server.AdvanceClock(TimeSpan::Days(1));
    EXPECT_EQ(Pay(Name, job).analyze, Plenty + 1);
    // Names the time at which the next token is due, 180 minutes on. It is answered without a
    // second token and without a refusal.
    const JobRequest repeat{1, "", (server.Now() + TimeSpan::Minutes(180)).ticks};
    EXPECT_EQ(Pay(Name, repeat).analyze, Plenty + 1);
    // One minute short of the 180 is refused, and the full wait is granted.
    server.AdvanceClock(TimeSpan::Minutes(179));
    EXPECT_TRUE(server.Refuses(Name, job));
    server.AdvanceClock(TimeSpan::Minutes(1));
    EXPECT_EQ(Pay(Name, job).analyze, Plenty + 2);
}

} // namespace
