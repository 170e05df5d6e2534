#include "economy/shop/ShopRules.h"
#include "engine/codec/DeflateCompressor.h"
#include "engine/http/Http.h"
#include "net/records/JobRequest.h"
#include "support/Frames.h"
#include "support/ServerProcess.h"
#include "support/TestServer.h"

#include <QUuid>

namespace {

const QString Buy = "RequestToBuyResources";

QString NewKey()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

/// A wallet that buys the cheapest coins, with room for many purchases.
class OnceOnly : public testing::Test {
protected:
    OnceOnly()
    {
        server.Register();
        server.Edit([](Account& account) { account.res->gem = Fortune; });
    }

    static constexpr int Fortune = 1'000'000;

    QString Offer(int which = 0) const
    {
        const OtherCurrencyStruct& offer = offers.at(which);
        return Json::Write(JobRequest{offer.price, coins.priceType, offer.id});
    }

    ResponseStruct BuyUnder(const std::optional<QString>& key, const QString& offer)
    {
        return server.Core().Handle(
            {.uri = Buy, .data = offer, .deviceId = server.device, .apiToken = TestServer::ApiToken}, key);
    }

    int Purchases() { return (Fortune - server.Stored().res->gem) / offers.front().price; }

    std::int64_t KeptRows()
    {
        std::int64_t rows = 0;
        server.Transact(
            [&](Call& call) { rows = *call.store.Value<std::int64_t>("SELECT COUNT(*) FROM kept_replies"); });
        return rows;
    }

    TestServer server;
    const ShopGoods& coins = ShopRules::Goods().front();
    const std::vector<OtherCurrencyStruct> offers = ShopRules::Offers(server.Config(), coins);
};

TEST_F(OnceOnly, OverHttpOneKeyInEitherCaseBuysOnceAndIsAnsweredAlikeAndMarked)
{
    ServerProcess process(server.DataFolder());
    process.Start();
    const auto post = [&](const QString& offer, const QByteArray& key) -> Server::Answered {
        const QByteArray body = DeflateCompressor::CompressString(Json::Write(
            RequestStruct{.uri = Buy, .data = offer, .deviceId = server.device, .apiToken = TestServer::ApiToken}));
        HttpHeaders headers{{"Content-Encoding", "deflate"}};
        if (!key.isNull())
            headers.insert(IdempotencyHeader, key);
        const HttpReply reply = Frames::Await(Http::Send({process.Address(), body, headers}));
        EXPECT_EQ(reply.error, "");
        return {Json::Read<ResponseStruct>(DeflateCompressor::DecompressBytes(reply.body)),
                reply.headers.value(QByteArray(ReplayedHeader).toLower()) == "true"};
    };

    const QByteArray key = NewKey().toUpper().toLatin1();
    const Server::Answered first = post(Offer(), key);
    EXPECT_FALSE(first.reply.IsFailure()) << first.reply.error.toStdString();
    EXPECT_FALSE(first.isReplayed);
    for (const QByteArray& again : {key, key.toLower()}) {
        const Server::Answered repeat = post(Offer(), again);
        EXPECT_EQ(Json::Write(repeat.reply), Json::Write(first.reply));
        EXPECT_TRUE(repeat.isReplayed) << again.toStdString();
    }
    EXPECT_EQ(Purchases(), 1) << "upper and lower case of one UUID are one key";

    EXPECT_FALSE(post(Offer(), NewKey().toLatin1()).isReplayed);
    EXPECT_EQ(Purchases(), 2) << "a new key is a new purchase";

    const Account before = server.Stored();
    const std::pair<const char*, QByteArray> refused[] = {
        {"the key with another request", key.toLower()},
        {"a key that is no UUID", "once"},
        {"an empty key", ""},
        {"a key of blanks", "   "},
        {"an over-long key", key + QByteArray(4096, 'f')},
    };
    for (const auto& [what, wrongKey] : refused) {
        const Server::Answered answered = post(Offer(1), wrongKey);
        EXPECT_TRUE(answered.reply.IsFailure() && !answered.isReplayed) << what;
    }
    EXPECT_EQ(Json::Write(server.Stored().Record()), Json::Write(before.Record()));

    post(Offer(), {});
    post(Offer(), {});
    EXPECT_EQ(Purchases(), 4) << "without a key, every request is a new one";
}

TEST_F(OnceOnly, NeitherARefusalNorAReadIsKept)
{
    EXPECT_TRUE(BuyUnder(QString(""), Offer()).IsFailure()) << "an empty key";
    EXPECT_EQ(Purchases(), 0);

    const QString key = NewKey();
    server.Edit([](Account& account) { account.res->gem = 0; });
    EXPECT_TRUE(BuyUnder(key, Offer()).IsFailure());
    server.Edit([](Account& account) { account.res->gem = Fortune; });
    EXPECT_FALSE(BuyUnder(key, Offer()).IsFailure()) << "a refused change may be asked again";

    // The account is brought up to date on every read, and a repeat must see the latest.
    for (const char* read : {"GetCurrentTime", "GetUserAccountV3", "GetOfflineLeaderboard"}) {
        server.AdvanceClock(TimeSpan::Days(1.5));
        server.Core().Handle({.uri = read, .deviceId = server.device, .apiToken = TestServer::ApiToken}, NewKey());
    }
    EXPECT_EQ(KeptRows(), 1) << "only the purchase";
}

TEST_F(OnceOnly, AKeyHoldsForADayAndForTheAccountsLatestChanges)
{
    const QString old = NewKey();
    BuyUnder(old, Offer());
    server.AdvanceClock(TimeSpan::Hours(23));
    BuyUnder(old, Offer());
    EXPECT_EQ(Purchases(), 1);
    server.AdvanceClock(TimeSpan::Hours(2));
    BuyUnder(old, Offer());
    EXPECT_EQ(Purchases(), 2) << "a key is forgotten after a day";

    const QString first = NewKey();
    BuyUnder(first, Offer());
    constexpr int Share = KeptReplies::KeptPerAccount;
    std::vector<QString> keys;
    for (int i = 0; i < Share; ++i)
        BuyUnder(keys.emplace_back(NewKey()), Offer());
    EXPECT_EQ(KeptRows(), Share);
    const int made = Purchases();
    BuyUnder(keys.back(), Offer());
    BuyUnder(keys.front(), Offer());
    EXPECT_EQ(Purchases(), made);
    BuyUnder(first, Offer());
    EXPECT_EQ(Purchases(), made + 1) << "the oldest of more than its share is forgotten";

    // Another account keeps its own share, and its keys never answer for this one.
    const QString mine = std::exchange(server.device, "another phone");
    server.Register();
    server.Edit([](Account& account) { account.res->gem = Fortune; });
    BuyUnder(keys.back(), Offer());
    EXPECT_EQ(Fortune - server.Stored().res->gem, offers.front().price);
    server.device = mine;
    EXPECT_EQ(KeptRows(), Share + 1);
}

} // namespace
