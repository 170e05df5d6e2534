#include "core/config/GameValues.h"
#include "core/players/PlayersHolder.h"
#include "engine/base/Lists.h"
#include "engine/time/PersianDate.h"
#include "support/TestPacks.h"

namespace {

using enum PackPriceType;

const QString Buy = "RequestToBuyPackV2";
const QString Watch = "RequestToPackWatchAdV2";

class PackHandlers : public testing::Test {
protected:
    static constexpr int Gems = 1'000'000;

    PackHandlers()
    {
        // Early in a week and in a month, so that no pack ends while a test waits.
        while (PersianDate::From(server.Now()).day > 20 || server.Now().WeekDay() != DayOfWeek::Sunday)
            server.AdvanceClock(TimeSpan::Days(1));
        server.Register();
        server.Edit([](Account& account) {
            account.res->gem = Gems;
            account.squad->maxPlayer = 5000;
        });
    }

    std::vector<PlayerStruct> Open(const Pack& pack, PackPriceType priceType)
    {
        using Reply = std::tuple<SquadCollection, std::vector<PlayerStruct>, ResourceCollection>;
        return std::get<1>(server.Ask<Reply>(Buy, pack.Order(priceType)));
    }

    bool WatchOpens(const Pack& pack)
    {
        return server.Ask<std::pair<PackTimerStruct, bool>>(Watch, Json::Write(pack.id)).second;
    }

    int GemsSpent() { return Gems - server.Stored().res->gem; }

    TestServer server;
};

TEST_F(PackHandlers, DrawsFollowTheDropRates)
{
    constexpr int Openings = 200;
    const Pack pack = PackOf(server, "7_legends");
    const SquadCollection startingSquad = *server.Stored().squad;
    DropRate drawn;
    for (int opening = 0; opening < Openings; ++opening) {
        for (const PlayerStruct& card : Open(pack, X10)) {
            ASSERT_TRUE(FindBy(pack.players, &PackPlayer::id, card.id));
            ++OfRarity(drawn, PlayersHolder::FindById(card.id)->Rarity());
        }
        server.Edit([&](Account& account) { account.squad = startingSquad; });
    }

    EXPECT_EQ(GemsSpent(), Openings * pack.priceX10);
    for (const PlayerType rarity : EnumValues<PlayerType>()) {
        const double share = OfRarity(pack.dropRates, rarity) / 100.0;
        const double deviation = std::sqrt(Openings * Pack::TenPlayers * share * (1 - share));
        EXPECT_NEAR(OfRarity(drawn, rarity), Openings * Pack::TenPlayers * share, 5 * deviation);
    }
}

TEST_F(PackHandlers, AForgedEarlyOrUnaffordableOrderOpensNothing)
{
    const Pack pack = PackOf(server, "2_basic");
    Pack cheaper = pack;
    cheaper.price = 1;
    JobRequest<QString> tenForOne = pack.Order(X1);
    tenForOne.priceType = pack.Order(X10).priceType;
    const Pack upcoming = PackOf(server, "8_next_week");
    for (const auto& job : {cheaper.Order(X1), tenForOne, pack.Order(Free), pack.Order(watchAd), upcoming.Order(Free)})
        EXPECT_TRUE(server.Refuses(Buy, job)) << Json::Write(job).toStdString();

    server.Edit([](Account& account) { account.squad->maxPlayer = Count(account.squad->players) + 9; });
    EXPECT_TRUE(server.Refuses(Buy, pack.Order(X10)));
    server.Edit([&](Account& account) { account.res->gem = pack.price - 1; });
    EXPECT_TRUE(server.Refuses(Buy, pack.Order(X1)));
}

TEST_F(PackHandlers, APackWithoutDuplicatesGivesEachPlayerOnceAndSellsOut)
{
    const Pack pack = PackOf(server, "5_iran");
    std::set<QString> ids;
    for (int left = Count(pack.players); left > 0; left = Count(pack.players) - Count(ids)) {
        if (left < Pack::TenPlayers)
            EXPECT_TRUE(server.Refuses(Buy, pack.Order(X10)));
        for (const PlayerStruct& card : Open(pack, left < Pack::TenPlayers ? X1 : X10))
            ASSERT_TRUE(ids.insert(card.id).second);
    }
    EXPECT_TRUE(server.Refuses(Buy, pack.Order(X1)));
}

TEST_F(PackHandlers, ALimitedPackOffersItsFreeChanceCountsTenAsOneAndRenews)
{
    const Pack pack = PackOf(server, "3_weekly");
    const auto records = server.Stored().packData->packs;
    const PackProgress& progress = *FindBy(records, &PackProgress::packId, pack.id);
    EXPECT_EQ(std::pair(progress.remainingFreeChances, progress.remainingMaxPurchases), std::pair(1, 3));

    Open(pack, Free);
    EXPECT_TRUE(server.Refuses(Buy, pack.Order(Free)));
    Open(pack, X10);
    Open(pack, X1);
    EXPECT_TRUE(server.Refuses(Buy, pack.Order(X1)));
    EXPECT_EQ(GemsSpent(), pack.priceX10 + pack.price);

    const Pack announced = PackOf(server, "8_next_week");
    server.AdvanceClock(TimeSpan::Days(7));
    EXPECT_EQ(Json::Write(PackOf(server, "3_weekly")), Json::Write(announced));
    EXPECT_EQ(Open(announced, Free).size(), 1);
}

TEST_F(PackHandlers, TheWelcomePacksTenPlayersAreFreeOnce)
{
    const Pack pack = PackOf(server, "1_welcome");
    EXPECT_EQ(Open(pack, X10).size(), 10);
    server.Edit([](Account& account) { account.packData->packs.front().purchasedPlayerIds.clear(); });
    EXPECT_EQ(GemsSpent(), 0);
    Open(pack, X10);
    EXPECT_EQ(GemsSpent(), pack.priceX10);
}

TEST_F(PackHandlers, VideosEarnOneCreditThatWaitsAndBuysNoDearerPack)
{
    const Pack pack = PackOf(server, "2_basic");
    EXPECT_FALSE(WatchOpens(pack));
    EXPECT_TRUE(WatchOpens(pack));
    EXPECT_TRUE(WatchOpens(pack));
    EXPECT_EQ(server.Stored().gameTimers->pack.opened, 1);
    for (const char* other : {"4_rising", "7_legends"})
        EXPECT_TRUE(server.Refuses(Buy, PackOf(server, other).Order(watchAd)));

    Open(pack, watchAd);
    EXPECT_TRUE(server.Refuses(Buy, pack.Order(watchAd)));
    EXPECT_EQ(GemsSpent(), 0);
}

TEST_F(PackHandlers, VideoOpeningsStopAtTheDailyLimit)
{
    const Pack pack = PackOf(server, "2_basic");
    for (int day = 0; day < 2; ++day) {
        for (int opening = 0; opening < GameValues::Get().adsLimit; ++opening) {
            WatchOpens(pack);
            WatchOpens(pack);
            Open(pack, watchAd);
        }
        EXPECT_TRUE(server.Refuses(Watch, Json::Write(pack.id)));
        server.AdvanceClock(TimeSpan::Hours(GameValues::Get().packResetTime));
    }
}

} // namespace
