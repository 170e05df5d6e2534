/*
 * Tests the requests that put a skill or a booster into a card's slot, and the one that opens
 * another skill slot. The client sends the list it believes the card has, and the server answers
 * with the wallet and, for a skill or booster, the new list. Accepted requests are sent twice with
 * the same arguments, as after a lost reply, and must give the same answer at a single charge.
 */
#include "club/addons/AddOn.h"
#include "core/players/BoosterManager.h"
#include "core/players/SkillManager.h"
#include "server/OwnedCards.h"
#include "support/ClubSteps.h"
#include "support/Printers.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

namespace {

using Ids = std::vector<QString>;
using Reply = std::tuple<ResourceCollection, Ids, QString>;

constexpr int Tokens = 10;

/// Holds an epic card with one innate skill, and an open slot of each kind.
class AddOnHandlers : public testing::Test {
protected:
    AddOnHandlers()
    {
        server.Register();
        server.Edit([&](Account& account) {
            account.res->gem = 500;
            account.res->boosterRa = account.res->boosterSe = account.res->skillRa = account.res->skillSe = Tokens;
            uid = ClubSteps::Give(account, *ClubSteps::PlainRecord(PlayerType::Epic, 95), 1)[0];
            PlayerStruct& card = OwnedCards::Get(account, uid);
            card.boosters = {""};
            card.skills.emplace_back("");
            skills = card.skills;
        });
    }

    TestServer server;
    std::int64_t uid = 0;
    Ids skills;
};

TEST_F(AddOnHandlers, ARandomSkillIsAnActiveOneThatTheCardLacksAndIsPaidOnce)
{
    constexpr auto Name = "RequestToAddSkillRaToPlayerV2";
    // Leaves one skill to draw: this one and the innate one stay active, and the card already has
    // the innate one, so a random draw has a single right answer.
    const QString only = FindIf(SkillManager::Data, [&](auto& skill) { return skill.skillId != skills[0]; })->skillId;
    for (SkillDto& skill : SkillManager::Data)
        skill.active = skill.skillId == only || skill.skillId == skills[0];

    // Slot 0 is filled by the innate skill, slot 1 is open, and -1 and 2 lie outside the list of
    // two.
    for (const int slot : {-1, 0, 2})
        EXPECT_TRUE(server.Refuses(Name, std::tuple{uid, skills, slot})) << slot;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto [wallet, list, id] = server.Ask<Reply>(Name, std::tuple{uid, skills, 1});
        EXPECT_EQ(id, only);
        EXPECT_EQ(list, (Ids{skills[0], only}));
        EXPECT_EQ(wallet.skillRa, Tokens - 1);
    }
    EXPECT_TRUE(server.Refuses(Name, std::tuple{uid, Ids{skills[0], only}, 1})) << "nothing is left to draw";
}

TEST_F(AddOnHandlers, AChosenBoosterIsARegularOneAtItsOwnPrice)
{
    constexpr auto Name = "RequestToAddBoosterSeToPlayerV2";
    const BoosterDto chosen = BoosterManager::Regular[1];
    BoosterManager::Regular[0].active = false;
    for (const QString& id : Ids{BoosterManager::Data[0].boosterId, BoosterManager::Regular[0].boosterId, "", "none"})
        EXPECT_TRUE(server.Refuses(Name, std::tuple{uid, id, Ids{""}, 0}));

    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto [wallet, list, id] = server.Ask<Reply>(Name, std::tuple{uid, chosen.boosterId, Ids{""}, 0});
        EXPECT_EQ(list, Ids{chosen.boosterId});
        EXPECT_EQ(wallet.boosterSe, Tokens - chosen.price);
    }
    EXPECT_TRUE(server.Refuses(Name, std::tuple{uid, chosen.boosterId, Ids{chosen.boosterId}, 0}));
}

TEST_F(AddOnHandlers, SkillSlotsArePricedByTheirNumberUpToTheCardsLimit)
{
    constexpr auto Name = "RequestToAddSkillSlotV2";
    int gems = 500;
    // The slots bought are the card's third and fourth: 500 gems fall to 450, then to 370. The
    // list grows after both attempts, so the second attempt still sends the old list and is taken
    // as a repeat.
    for (const int price : {50, 80}) {
        gems -= price;
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_EQ(server.Ask<ResourceCollection>(Name, std::pair{uid, skills}).gem, gems);
        skills.emplace_back("");
    }
    EXPECT_EQ(server.Stored().squad->players.back().skills, skills);
    EXPECT_TRUE(server.Refuses(Name, std::pair{uid, skills}));
    EXPECT_FALSE(SkillSlotPrice(5));
}

} // namespace
