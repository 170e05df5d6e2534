/*
 * Buys one shop offer over HTTP from a running server process, first from eight threads at once
 * and then while the server is stopped again and again. The fixture fills the wallet, notes the
 * goods held and starts the process on the same data folder. The tests then compare the stored
 * account with those starting amounts.
 */
#include "economy/shop/ShopRules.h"
#include "engine/codec/DeflateCompressor.h"
#include "net/records/JobRequest.h"
#include "server/store/Store.h"
#include "support/RawHttp.h"
#include "support/ServerProcess.h"
#include "support/TestServer.h"

#include <QUrl>

#include <atomic>
#include <thread>

namespace {

constexpr int Phones = 8;
constexpr int TriesEach = 6;
constexpr int Affordable = 10;
constexpr int Kills = 6;

class ConcurrentClients : public testing::Test {
protected:
    ConcurrentClients()
    {
        server.Register();
        server.Edit([&](Account& account) { (*account.res)[coins.costType] = start; });
        held = (*server.Stored().res)[coins.resType];
        process.Start();
    }

    // The threads post this same body with the same device id. Nothing in it marks a repeat, so
    // each accepted post is a new purchase.
    QByteArray Purchase() const
    {
        return DeflateCompressor::CompressString(Json::Write(RequestStruct{
            .uri = "RequestToBuyResources",
            .data = Json::Write(JobRequest{offer.price, coins.priceType, offer.id}),
            .deviceId = server.device,
            .apiToken = TestServer::ApiToken,
        }));
    }

    std::int64_t Spent() { return start - (*server.Stored().res)[coins.costType]; }
    std::int64_t Gained() { return (*server.Stored().res)[coins.resType] - held; }

    TestServer server;
    const ShopGoods& coins = ShopRules::Goods().front();
    const OtherCurrencyStruct offer = ShopRules::Offers(server.Config(), coins).front();
    // One short of an eleventh purchase: at a price of 50 it is 549, and ten purchases leave 49.
    int start = offer.price * Affordable + offer.price - 1;
    std::int64_t held = 0;
    ServerProcess process{server.DataFolder()};
};

TEST_F(ConcurrentClients, EightPhonesSpendingOneWalletAtOnceNeverOverdrawIt)
{
    const QByteArray body = Purchase();
    std::atomic<int> bought = 0;
    std::atomic<int> unanswered = 0;
    std::vector<std::jthread> phones;
    for (int phone = 0; phone < Phones; ++phone) {
        phones.emplace_back([&] {
            for (int attempt = 0; attempt < TriesEach; ++attempt) {
                const ResponseStruct reply = RawHttp::Post(QUrl(process.Address()), body);
                if (reply.code < 0)
                    ++unanswered;
                else if (!reply.IsFailure())
                    ++bought;
            }
        });
    }
    // Destroying a jthread joins it, so the counters are final when they are read.
    phones.clear();

    EXPECT_EQ(unanswered, 0);
    EXPECT_EQ(bought, Affordable);
    EXPECT_EQ(Spent(), Affordable * offer.price);
    EXPECT_EQ(Gained(), Affordable * offer.value);
}

TEST_F(ConcurrentClients, AServerKilledWhileItSpendsKeepsEachPurchaseWholeOrAbsent)
{
    // Spent subtracts from start, so it must change together with the wallet.
    start = offer.price * 1000;
    server.Edit([&](Account& account) { (*account.res)[coins.costType] = start; });

    const QByteArray body = Purchase();
    for (int kill = 0; kill < Kills; ++kill) {
        std::atomic<bool> isStopped = false;
        const QUrl address(process.Address());
        std::jthread phone([&] {
            while (!isStopped)
                RawHttp::Post(address, body);
        });
        // The waits grow from 20 to 95 ms, so the stop falls at different points. The flag is set
        // after the stop, so that the phone is still posting when it comes.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 15 * kill));
        process.Stop();
        isStopped = true;
        phone.join();
        process.Start();
    }

    Store store(server.DataFolder());
    EXPECT_EQ(std::get<0>(store.Query<QString>("PRAGMA integrity_check").at(0)), "ok");
    // Payment and goods must be stored together: if seven prices are gone, seven lots were gained.
    EXPECT_EQ(Spent() % offer.price, 0);
    EXPECT_EQ(Gained(), Spent() / offer.price * offer.value);
    EXPECT_GE((*server.Stored().res)[coins.costType], 0);
}

} // namespace
