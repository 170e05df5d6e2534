/*
 * Sends shop requests to a test server as the game would and compares the wallet, squad and
 * refusals with the shop rules and game values. The fixture registers an account and gives it a
 * fortune in gems and coins, so a refusal comes from the order itself unless a test lowers the
 * balance first. Cooldowns are tested by moving the server's clock, never by waiting. Expected
 * prices and limits are mostly read from the same configuration that the shop uses.
 */
#include "core/config/GameValues.h"
#include "core/players/PlayersHolder.h"
#include "economy/shop/ShopRules.h"
#include "engine/base/Lists.h"
#include "net/records/JobRequest.h"
#include "support/TestServer.h"

namespace {

const QString Buy = "RequestToBuyResources";
const QString Claim = "RequestToClaimShopAdsReward";
const QString BuyPlaces = "RequestToUpgradeSquadMaxSizeV2";
const QString Transfer = "RequestToBuyPlayerFromTransferWindows";

class ShopHandlers : public testing::Test {
protected:
    static constexpr int Fortune = 1'000'000;

    ShopHandlers()
    {
        server.Register();
        server.Edit([](Account& account) { account.res->gem = account.res->coin = Fortune; });
    }

    // The payload of a transfer: the player's id and his top overall as text. Both count, since
    // the right id with another overall is refused.
    static auto Bid(const Player& player) { return std::pair(player.id, QString::number(player.max_overall)); }

    TestServer server;
};

TEST_F(ShopHandlers, EveryOfferCostsItsPriceAndGivesItsValue)
{
    for (const ShopGoods& goods : ShopRules::Goods()) {
        const auto offers = ShopRules::Offers(server.Config(), goods);
        EXPECT_FALSE(offers.empty()) << goods.priceType.toStdString();
        for (const OtherCurrencyStruct& offer : offers) {
            // Read again before each purchase, because the earlier offers have already changed the
            // balance.
            ResourceCollection expected = *server.Stored().res;
            expected[goods.costType] -= offer.price;
            expected[goods.resType] += offer.value;
            // The whole collection is compared as JSON, so a change to a resource outside the
            // trade fails too.
            EXPECT_EQ(server.Send(Buy, JobRequest{offer.price, goods.priceType, offer.id}).data, Json::Write(expected));
        }
    }
}

TEST_F(ShopHandlers, AForgedOrUnaffordableOrderBuysNothing)
{
    // The genuine orders are 20, coin, coin_1 and 1500, BoosterRa, BoosterRa. Each row changes the
    // price, the kind or the offer and leaves the rest, so a server that checked only one part
    // would let some through.
    const JobRequest<QString> forged[] = {{1, "coin", "coin_1"},  {-20, "coin", "coin_1"},
                                          {20, "Gem", "coin_1"},  {20, "ttoken", "coin_1"},
                                          {20, "coin", "coin_5"}, {1500, "BoosterSe", "BoosterRa"}};
    for (const auto& job : forged)
        EXPECT_TRUE(server.Refuses(Buy, job)) << Json::Write(job).toStdString();

    // One gem short of the price of 20. The order itself is genuine, so only the balance can
    // refuse it.
    server.Edit([](Account& account) { account.res->gem = 19; });
    EXPECT_TRUE(server.Refuses(Buy, JobRequest<QString>{20, "coin", "coin_1"}));
}

TEST_F(ShopHandlers, EachTimedKindHasItsOwnCooldown)
{
    const JobRequest<QString> booster{1500, "BoosterRa", "BoosterRa"};
    server.Ask<ResourceCollection>(Buy, booster);
    // Bought straight after the booster, so a cooldown shared by both kinds would refuse it here.
    server.Ask<ResourceCollection>(Buy, JobRequest<QString>{1200, "SkillRa", "SkillRa"});

    // The cooldown is 480 minutes: the order is refused at 479 and accepted one minute later.
    server.AdvanceClock(TimeSpan::Minutes(479));
    EXPECT_TRUE(server.Refuses(Buy, booster));
    server.AdvanceClock(TimeSpan::Minutes(1));
    EXPECT_FALSE(server.Refuses(Buy, booster));
}

TEST_F(ShopHandlers, AFreeRewardFollowsTheServersTimerWhateverTheGameSends)
{
    const JobRequest<std::int64_t> gems{1, "Gem", 0};
    // The request names an amount of 1, but what arrives is the configured reward.
    EXPECT_EQ(server.Ask<ResourceCollection>(Claim, gems).gem, Fortune + GameValues::Get().shopFreeGemReward);
    EXPECT_TRUE(server.Refuses(Claim, gems));
    for (const char* withoutCard : {"Energy", "BoosterSe", "Gold"})
        EXPECT_TRUE(server.Refuses(Claim, JobRequest<std::int64_t>{1, withoutCard, 0}));

    server.AdvanceClock(TimeSpan::Minutes(GameValues::Get().shopFreeGemTime));
    EXPECT_FALSE(server.Refuses(Claim, gems));
}

TEST_F(ShopHandlers, SquadPlacesRiseInPriceAndRunOut)
{
    const GameValues& values = GameValues::Get();
    for (int made = 0; made < values.incFormTotalPurchase; ++made)
        EXPECT_FALSE(server.Refuses(BuyPlaces));
    EXPECT_TRUE(server.Refuses(BuyPlaces));

    const Account account = server.Stored();
    EXPECT_EQ(account.squad->maxPlayer,
              StartingSquadCapacity + values.incFormTotalPurchase * values.incFormPerPurchase);
    // Each price in the list is paid once, and the refused purchase after the last one costs
    // nothing.
    EXPECT_EQ(account.res->coin, Fortune - Sum(values.incFormPrices, std::identity()));
}

TEST_F(ShopHandlers, ATransferNeedsAnOfferedPlayerWhoIsNotOwnedAndRoomForHim)
{
    const auto offered = Filter(PlayersHolder::GetTransferWindowsPlayers(),
                                [](const PlayerRecord& player) { return player->Rarity() > PlayerType::Premium; });
    const Player& player = *offered.front();
    // The same overall as the offered player's, so a bid for him differs in nothing but his not
    // being on offer. The search result is dereferenced unchecked, so the content must hold such a
    // player.
    const Player& unlisted = **FindIf(PlayersHolder::All(), [&](const PlayerRecord& other) {
        return other->max_overall == player.max_overall && !other->transferWindows;
    });
    EXPECT_TRUE(server.Refuses(Transfer, Bid(unlisted)));
    EXPECT_TRUE(server.Refuses(Transfer, std::pair(player.id, QString("74"))));

    const auto [wallet, uid] = server.Ask<std::pair<ResourceCollection, QString>>(Transfer, Bid(player));
    const auto cards = server.Stored().squad->players;
    EXPECT_EQ(wallet.coin, Fortune - *ShopRules::TransferPrice(player));
    // The new card goes to the end of the list, in the place after the last, with full stamina.
    // The uid comes back as text and is converted to compare it.
    EXPECT_EQ(std::tuple(cards.back().id, cards.back().uid, cards.back().formationPosition, cards.back().stamina),
              std::tuple(player.id, uid.toLongLong(), Count(cards) - 1, Player::MaxStamina));
    EXPECT_TRUE(server.Refuses(Transfer, Bid(player)));

    // The limit is lowered to the number of cards held, which leaves no free place. The bid is for
    // the last offered player, who must not be the one just bought, or ownership would explain the
    // refusal.
    server.Edit([](Account& account) { account.squad->maxPlayer = Count(account.squad->players); });
    EXPECT_TRUE(server.Refuses(Transfer, Bid(*offered.back())));
}

} // namespace
