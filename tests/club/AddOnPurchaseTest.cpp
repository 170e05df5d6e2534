/*
 * Checks that a purchase is still settled when its card leaves the squad while the payment dialog
 * is open. The fixture fills the scene with the managers involved, sets the prices and creates the
 * account. The test then buys a booster and a skill slot in turn: it prepares the server's reply,
 * starts the purchase, and lets a shared helper drop the card, confirm and wait. What the reply
 * says about the wallet must reach the account data, and the dialog must close.
 */
#include "club/addons/AddOnRandomManager.h"
#include "club/addons/AddOnSuccessPanel.h"
#include "club/addons/AddSkillButtonManager.h"
#include "club/squad/SquadHandler.h"
#include "core/TestCards.h"
#include "core/data/DataManager.h"
#include "net/NetTest.h"
#include "net/requests/Requests.h"
#include "shell/notices/ConfirmPaymentManager.h"
#include "shell/notices/LocalNotificationManager.h"

namespace {

constexpr std::int64_t Uid = 7;

/// An account with one card, about to buy something for it.
class AddOnPurchaseTest : public NetTest {
protected:
    AddOnPurchaseTest()
    {
        scene.Add<LocalNotificationManager>();
        scene.Add<ConfirmPaymentManager>();
        scene.Add<AddOnSuccessPanel>();
        scene.Add<StatsViewer>();
        scene.Add<BoosterRandomManager>();
        scene.Add<SkillRandomManager>();
        scene.Add<AddSkillButtonManager>();
        GameValuesParser values;
        values.adType = AdType::Tapsell;
        values.boosterRandomCost = 1;
        values.skillSlotCost = {SlotPrice};
        GameValues::Initialize({.gameValues = {{{"GameValues", Json::Write(values)}}}});
        DataManager::data = std::make_shared<DataStruct>();
        DataManager::data->res = {.gem = 100, .boosterRa = 5};
        SignTheCard();
    }

    // The account is static and outlives the fixture, so it is dropped here to keep it from the
    // next test.
    ~AddOnPurchaseTest() override { DataManager::data.reset(); }

    static constexpr int SlotPrice = 40;

    static void SignTheCard()
    {
        Player card = TestCard("card_2025", "ST", 80);
        card.uid = Uid;
        DataManager::data->squad.players.push_back(std::make_shared<Player>(card));
    }

    static QString WalletWith(int gem, int boosterRa)
    {
        return Json::Write(ResourceCollection{.gem = gem, .boosterRa = boosterRa});
    }

    /// Confirms the open dialog after the card has been sold, and lets the reply come.
    static void ConfirmWithoutTheCard()
    {
        ConfirmPaymentManager& dialog = ConfirmPaymentManager::Ins();
        ASSERT_TRUE(Frames::StepUntil([&] { return dialog.view.panel; }, 1));
        // The card goes after the dialog has opened and before it is confirmed, so the purchase
        // begins with a card that its reply can no longer find.
        std::erase_if(DataManager::data->squad.players, [](const PlayerPtr& card) { return card->uid == Uid; });
        dialog.Confirm();
        ASSERT_TRUE(Frames::StepUntil([&] { return !dialog.view.pending; }));
    }
};

TEST_F(AddOnPurchaseTest, APaidReplyReachesTheWalletAndClosesTheDialogWhenTheCardHasGone)
{
    // One of the five boosters is spent and the gems stay at 100, so boosterRa shows whether the
    // reply was applied.
    server.Answer(RequestToAddBoosterRaToPlayerV2::Uri(),
                  R"({"Item1":)" + WalletWith(100, 4) + R"(,"Item2":["speed"],"Item3":"speed"})");
    BoosterRandomManager::Ins().Initialize(*SquadHandler::Find(Uid), 0);
    BoosterRandomManager::Ins().RequestRa();
    ConfirmWithoutTheCard();
    EXPECT_EQ(DataManager::data->res.boosterRa, 4);
    EXPECT_FALSE(ConfirmPaymentManager::Ins().view.panel);

    server.Answer(RequestToAddSkillSlotV2::Uri(), WalletWith(100 - SlotPrice, 4));
    // The first purchase ended with the card erased. It has to be back before Find is called, as
    // the slot is bought for a card that is still there at the start.
    SignTheCard();
    AddSkillButtonManager::Ins().SetTarget(SquadHandler::Find(Uid));
    AddSkillButtonManager::Ins().AddSlot();
    ConfirmWithoutTheCard();
    // 100 gems less the slot's 40 leave 60.
    EXPECT_EQ(DataManager::data->res.gem, 100 - SlotPrice);
    EXPECT_FALSE(ConfirmPaymentManager::Ins().view.panel);
}

} // namespace
