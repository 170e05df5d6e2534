/*
 * Checks which fusions of cards the server takes, what they cost and how they change the squad.
 * Cards of a chosen rarity and overall are given to the account, a request names their uids and
 * the result that the game drew, and the server either refuses it or returns the new squad. Squad
 * sizes are set exactly, since fusing depends on them, and accepted requests are repeated to show
 * that the cards and gems go once.
 */
#include "club/fuse/FuseRecords.h"
#include "club/fuse/FuseRules.h"
#include "core/players/PlayersHolder.h"
#include "support/ClubSteps.h"
#include "support/Printers.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

namespace {

using ClubSteps::PlainRecord;
using enum PlayerType;
using Uids = std::vector<std::int64_t>;

constexpr auto Fuse = "RequestToFusePlayerV3";
constexpr auto BoosterFuse = "RequestToBoosterFusePlayerV2";
constexpr int Gems = 5000;

class FuseHandlers : public testing::Test {
protected:
    FuseHandlers()
    {
        server.Register();
        server.Edit([](Account& account) { account.res->gem = Gems; });
    }

    Uids Give(PlayerType rarity, int maxOverall, int count = 3)
    {
        Uids uids;
        // Edit runs the lambda before it returns, so the uids captured by reference are filled in
        // by then.
        server.Edit(
            [&](Account& account) { uids = ClubSteps::Give(account, *PlainRecord(rarity, maxOverall), count); });
        return uids;
    }

    /// Drops cards from the front of the bench.
    void ShrinkTo(int size)
    {
        server.Edit([&](Account& account) {
            // Sorting by position puts the starters first, so the erased range begins after them.
            // With 11 starters, a size of 18 keeps the last 7 of the bench. The squad must hold at
            // least that many cards, or the range would end before it begins.
            auto& cards = account.squad->players = SortedBy(account.squad->players, &PlayerStruct::formationPosition);
            cards.erase(cards.begin() + Player::StarterCount, cards.end() - (size - Player::StarterCount));
        });
    }

    static FuseRequest Request(const Uids& uids, const PlayerRecord& result, bool boosted = false)
    {
        // One argument sets both boost flags, so a request here has both boosts or neither.
        return {.value = {result->id, uids, "", boosted, boosted, "", 0}};
    }

    TestServer server;
};

TEST_F(FuseHandlers, OnlyADrawThatTheRuleAllowsForThreeOwnedCardsIsTaken)
{
    const Uids uids = Give(Premium, 74);
    const PlayerRecord kept = PlainRecord(Premium, 75);
    for (const PlayerRecord& result : {PlainRecord(Premium, 76), PlainRecord(Special, 81), PlainRecord(Epic, 90)})
        EXPECT_TRUE(server.Refuses(Fuse, Request(uids, result)));
    // In turn: too few cards, one card named twice, a uid that is not in the squad, a card of
    // another rarity, and none.
    for (const Uids& cards : {Uids{uids[0], uids[1]}, Uids{uids[0], uids[1], uids[1]}, Uids{uids[0], uids[1], 7},
                              Uids{uids[0], uids[1], Give(Standard, 64, 1)[0]}, Uids{}})
        EXPECT_TRUE(server.Refuses(Fuse, Request(cards, kept)));
    EXPECT_TRUE(server.Refuses(Fuse, Request(uids, kept, true))) << "three copies and both boosts always rise";

    const PlayerRecord risen = PlainRecord(Special, 80);
    // Counted after the refusals, because one of them gave the squad another card.
    const int size = Count(server.Stored().squad->players);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto [squad, wallet] =
            server.Ask<std::pair<SquadCollection, ResourceCollection>>(Fuse, Request(uids, risen, true));
        // Three cards go and one comes, so the size falls by two. The second attempt gets the same
        // squad and wallet: 5000 - 30 = 4970 gems, not 4940.
        EXPECT_EQ(Count(squad.players), size - 2);
        EXPECT_EQ(squad.players.back().id, risen->id);
        EXPECT_EQ(wallet.gem, Gems - 2 * (5 + 10));
    }
}

TEST_F(FuseHandlers, EveryDrawOfTheGameIsAccepted)
{
    const std::pair<PlayerType, int> inputs[] = {{Standard, 60}, {Standard, 68}, {Premium, 78},
                                                 {Special, 91},  {Epic, 99},     {Legendary, 105}};
    for (const auto& [rarity, overall] : inputs) {
        const std::vector fused{PlainRecord(rarity, overall)->id};
        for (int draw = 0; draw < 10; ++draw) {
            // The draw and the check are two functions that must agree. They get the same
            // arguments, and ten draws per input try different results of the random choice.
            const PlayerRecord result = PlayersHolder::GetPlayerForFuse(rarity, overall, 50, fused);
            EXPECT_TRUE(PlayersHolder::CanFuseYield(*result, rarity, overall, 50, fused)) << result->id.toStdString();
        }
    }
}

TEST_F(FuseHandlers, LegendaryCardsPayTheConfiguredPriceAndNothingForBoosts)
{
    const Uids uids = Give(Legendary, 102);
    const PlayerRecord result = PlainRecord(Legendary, 103);
    // Legendary cards also have to match in overall: 102, 102 and 101 are refused.
    EXPECT_TRUE(server.Refuses(Fuse, Request({uids[0], uids[1], Give(Legendary, 101, 1)[0]}, result)));
    EXPECT_TRUE(server.Refuses(Fuse, Request(Give(Legendary, 106), PlainRecord(Legendary, 106))));
    EXPECT_FALSE(server.Send(Fuse, Request(uids, result, true)).IsFailure());
    // Both boosts were asked for, yet the price is 1000 alone, leaving 4000.
    EXPECT_EQ(server.Stored().res->gem, Gems - 1000);
}

TEST_F(FuseHandlers, ASquadOfNineteenMayFuseItsStartersAndOneOfEighteenMayNot)
{
    const Uids uids = Give(Premium, 74);
    // Keeps the end of the bench, where the cards just given must still be for the requests that
    // follow.
    ShrinkTo(18);
    EXPECT_TRUE(server.Refuses(Fuse, Request(uids, PlainRecord(Premium, 75))));

    Give(Standard, 64, 1);
    server.Edit([&](Account& account) {
        // Swaps positions with the first cards of the list, which ShrinkTo sorted by position, so
        // the three to be fused become starters.
        for (int index = 0; index < Count(uids); ++index) {
            std::swap(account.squad->players[index].formationPosition,
                      FindBy(account.squad->players, &PlayerStruct::uid, uids[index])->formationPosition);
        }
    });
    EXPECT_FALSE(server.Send(Fuse, Request(uids, PlainRecord(Premium, 75))).IsFailure());
    // 19 - 3 + 1 = 17. The starters used up have to be replaced, which the next check confirms.
    EXPECT_EQ(Count(server.Stored().squad->players), 17);
    EXPECT_TRUE(ClubSteps::HasElevenStarters(*server.Stored().squad));
}

TEST_F(FuseHandlers, BoosterFusingOpensOneSlotForThreeLikeCardsOfASquadOfTwentyTwo)
{
    // Seven cards make one main card and two sets of three, so the last refusal has like cards to
    // offer.
    const Uids like = Give(Premium, 74, 7);
    const std::int64_t main = like[0];
    const auto request = [&](Uids uids) { return BoosterFuseRequest{main, uids, {}}; };
    ShrinkTo(21);
    EXPECT_TRUE(server.Refuses(BoosterFuse, request({like[1], like[2], like[3]})));

    // This card also brings the squad from 21 to 22, so the refusals that follow are not due to
    // its size.
    const std::int64_t other = Give(Premium, 75, 1)[0];
    EXPECT_TRUE(server.Refuses(BoosterFuse, request({like[1], like[2], other})));
    EXPECT_TRUE(server.Refuses(BoosterFuse, request({like[1], like[2], main})));
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto squad = server.Ask<SquadCollection>(BoosterFuse, request({like[1], like[2], like[3]}));
        // 22 - 3 = 19 after both attempts, so the repeat uses up no further cards.
        EXPECT_EQ(Count(squad.players), 19);
        EXPECT_EQ(FindBy(squad.players, &PlayerStruct::uid, main)->boosters, std::vector<QString>{""});
    }

    // Three cards bring the squad back to 22. Without them the request would be refused for the
    // size and prove nothing about slots.
    Give(Standard, 64);
    EXPECT_TRUE(server.Refuses(BoosterFuse, request({like[4], like[5], like[6]}))) << "a premium card has one slot";
}

} // namespace
