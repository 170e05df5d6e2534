/*
 * Sends squad and staff requests to a test server and checks that it goes by its own stored cards,
 * prices and contracts, not by what the request claims. Many tests send the same request twice:
 * the repeat must get the same answer without moving, charging or paying again. The fixture starts
 * from 1000 coins and 1000 tokens, which the expected balances count from. Tests take a snapshot
 * with Cards, prepare states that play would reach slowly with EditCards, and read the cards again
 * after the request.
 */
#include "club/squad/SquadPrices.h"
#include "net/records/JobRequest.h"
#include "support/Printers.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

namespace {

class SquadHandlers : public testing::Test {
protected:
    SquadHandlers()
    {
        server.Register();
        server.Edit([](Account& account) { account.res->coin = account.res->t_token = 1000; });
    }

    std::vector<PlayerStruct> Cards()
    {
        // Sorting by place lets the tests use the index as the place, which holds while the places
        // run from 0 without a gap. The result is a snapshot, so later requests do not change it.
        return SortedBy(server.Stored().squad->players, &PlayerStruct::formationPosition);
    }

    void EditCards(const std::function<void(PlayerStruct&)>& change)
    {
        server.Edit([&](Account& account) { std::ranges::for_each(account.squad->players, change); });
    }

    TestServer server;
};

TEST_F(SquadHandlers, AMoveIsMadeOnceAndOnlyFromThePlacesThatAreStored)
{
    const auto cards = Cards();
    // Pairs two cards' uids with the places the client believes they are in. The uids come from
    // the first snapshot, so they name the same cards after the swap.
    const auto move = [&](int from, int to) {
        return std::vector{std::pair{cards[2].uid, from}, std::pair{cards[14].uid, to}};
    };
    EXPECT_TRUE(server.Refuses("RequestToUpdatePlayersPosition", move(3, 14)));
    EXPECT_TRUE(server.Refuses("RequestToUpdatePlayersPosition", std::vector{std::pair{1, 2}, std::pair{2, 14}}));
    // The second request still names the old places, which no longer match. It is answered as done
    // but must not swap the cards back.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(server.Send("RequestToUpdatePlayersPosition", move(2, 14)).data, "done");
        EXPECT_EQ(Cards()[2].uid, cards[14].uid);
    }

    // The card moved out to place 14 becomes the same player as the one in place 5. The move back
    // names the right places, so only the duplicate in the eleven can refuse it.
    EditCards([&](PlayerStruct& card) { card.id = card.uid == cards[2].uid ? cards[5].id : card.id; });
    EXPECT_TRUE(server.Refuses("RequestToUpdatePlayersPosition", move(14, 2))) << "he is in the eleven already";
    EXPECT_TRUE(server.Refuses("RequestToUpdateFormation", "B_999"));
    EXPECT_TRUE(server.Refuses("RequestToUpdateTactic", "7"));
}

TEST_F(SquadHandlers, ExperienceIsSoldOnlyInTheGamesAmountsWhateverPriceIsClaimed)
{
    const PlayerStruct card = Cards()[0];
    const auto buy = [&](int amount) { return JobRequest{1, "", std::tuple{card.uid, amount, QString("Icons")}}; };
    // A local copy of the card takes the same amounts in the same order and gives the level and
    // experience to expect.
    const PlayerPtr expected = Player::FromServer(card);
    int tokens = 1000;
    for (const int amount : SquadPrices::LevelUpAmounts) {
        // The price claimed is 1, but the tokens fall by the amount bought. All the amounts
        // together must fit in the 1000 tokens of the fixture.
        tokens -= amount;
        expected->UpgradePlayer(amount);
        EXPECT_EQ(server.Ask<ResourceCollection>("RequestToUpgradePlayersV2", buy(amount)).t_token, tokens);
    }
    EXPECT_EQ(std::pair(Cards()[0].level, Cards()[0].xp), std::pair(expected->level, expected->xp));

    // 500 at once would buy levels that cost far more one by one.
    for (const int amount : {-5, 0, 11, 500})
        EXPECT_TRUE(server.Refuses("RequestToUpgradePlayersV2", buy(amount))) << amount;
    EditCards([](PlayerStruct& each) { each.level = Player::MaxLevel; });
    EXPECT_TRUE(server.Refuses("RequestToUpgradePlayersV2", buy(10)));
}

TEST_F(SquadHandlers, RefillsArePaidOnceAndAllOrNothing)
{
    EditCards([](PlayerStruct& card) { card.stamina = 0; });
    // Refused as a whole: the balances below still count from 1000, so no part of it was charged.
    EXPECT_TRUE(server.Refuses("RequestToIncreaceFormationPlayersStamina"));

    EditCards([](PlayerStruct& card) { card.stamina = 86; });
    const JobRequest one{0, "", Cards()[12].uid};
    for (int attempt = 0; attempt < 2; ++attempt) {
        server.Send("RequestToIncreacePlayersStamina", one);
        // Eleven cards in the formation and the single one make 12 refills at 27 coins, 324 in
        // all, leaving 676. The second pass finds them full and must leave the same balance.
        EXPECT_EQ(server.Ask<ResourceCollection>("RequestToIncreaceFormationPlayersStamina").coin, 1000 - 12 * 27);
    }
    // Place 11 is the first outside the eleven, so the formation's refill passes it by.
    EXPECT_EQ(Cards()[11].stamina, 86);
}

TEST_F(SquadHandlers, ASaleTakesFromTheListOnlyWhichCardIsMissing)
{
    const auto cards = Cards();
    const auto sale = [&](std::vector<int> gone, int named) {
        auto remaining = Filter(cards, [&](const auto& card) { return !Contains(gone, card.formationPosition); });
        // A forged level on a card that stays. The sale must not store it, which the check for
        // level 0 at the end proves.
        remaining.back().level = Player::MaxLevel;
        return std::tuple{remaining, cards[named].id, 120, QString("Icons")};
    };
    // In turn: no card is missing, two are missing, and the missing card is not the one named.
    EXPECT_TRUE(server.Refuses("RequestToSellPlayersV2", sale({}, 4)));
    EXPECT_TRUE(server.Refuses("RequestToSellPlayersV2", sale({4, 5}, 4)));
    EXPECT_TRUE(server.Refuses("RequestToSellPlayersV2", sale({4}, 5)));

    const PlayerPtr sold = Player::FromServer(cards[4]);
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(server.Ask<ResourceCollection>("RequestToSellPlayersV2", sale({4}, 4)).coin,
                  1000 + SquadPrices::Sale(sold->Overall(), sold->cardType));
    }
    // The first card from outside the eleven fills the place of the one sold.
    EXPECT_EQ(Cards()[4].uid, cards[11].uid);
    EXPECT_EQ(Cards().back().level, 0);
    // The list is built from the first snapshot, so card 4, already sold, has to be left out again
    // along with 13.
    EXPECT_TRUE(server.Refuses("RequestToSellPlayersV2", sale({4, 13}, 13))) << "sixteen cards are too few";
}

TEST_F(SquadHandlers, AContractEndsOnItsLastMatchAndNoSooner)
{
    const auto sign = [&](int matches) {
        server.Edit([&](Account& account) { account.staff->doctor = {"doc", {{{"doc", matches}}}}; });
    };
    const std::pair removal{StaffType::Doctor, QString("doc")};
    sign(2);
    // With two matches left the contract still runs; with one left it can be ended, and ending it
    // again is answered the same way.
    EXPECT_TRUE(server.Refuses("RequestToRemoveStaff", removal));
    sign(1);
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(server.Send("RequestToRemoveStaff", removal).data, "done");
    EXPECT_EQ(Json::Write(server.Stored().staff->doctor), Json::Write(StaffItem{}));
}

TEST_F(SquadHandlers, ANegativeCampaignReportIsRefusedAndOneForAnUnknownCampaignIsNotAccepted)
{
    const QString name = "RequestToUpdateCampaignConditionTarget";
    EXPECT_TRUE(server.Refuses(name, CampaignCollectionItem{.campaignId = "gone", .conditionTarget = -1}));
    // Without the negative target the request is answered, not refused, and the answer is false.
    EXPECT_FALSE(std::get<0>(server.Ask<std::tuple<bool>>(name, CampaignCollectionItem{.campaignId = "gone"})));
}

} // namespace
