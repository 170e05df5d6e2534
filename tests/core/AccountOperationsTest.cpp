/*
 * Drives the account operations of the wallet, the shop timers, the daily tasks, the staff and
 * stadium, and the packs through static manager calls. The fixture puts a new DataStruct behind
 * DataManager::data, so what a manager writes can be read back through `data`. Results that leave
 * no mark there are caught by hook listeners, by TakeErrors or in server.requests. Time is pinned
 * by GameClock::Set and moved with Frames::Step, which the timer and task tests rely on.
 */
#include "core/config/ConfigEntries.h"
#include "core/config/StoredConfig.h"
#include "core/data/DataManager.h"
#include "core/data/DataManager_Facility.h"
#include "core/data/DataManager_GameTimers.h"
#include "core/data/DataManager_Pack.h"
#include "core/data/DataManager_Resources.h"
#include "core/data/DataManager_Staff.h"
#include "core/data/DataManager_UserGameplayData.h"
#include "core/data/ResourceCollectAnimator.h"
#include "net/NetTest.h"

namespace {

using enum ResourceType;
using Wallet = DataManager_Resources;

class AccountOperations : public NetTest {
protected:
    AccountOperations()
    {
        scene.Add<DataManager>();
        // A minute before midnight in Iran.
        GameClock::Set(*DateTime::FromIso("2024-03-01T20:29:00Z"));
    }

    // A member initializer runs before the constructor body, so the static pointer is already set
    // when DataManager joins the scene. The reference is bound to that one object: a test that put
    // another struct into DataManager::data would go on reading the old one here.
    DataStruct& data = *(DataManager::data = std::make_shared<DataStruct>());
};

TEST_F(AccountOperations, SyncAnnouncesEachChangedBalanceInTurn)
{
    // Declared before the listeners because they capture it by reference, so it is destroyed after
    // them.
    QStringList heard;
    const Subscription listeners[] = {
        Hooks::OnBuySound.Subscribe([&] { heard << "spent"; }),
        Hooks::OnCoinSound.Subscribe([&] { heard << "chime"; }),
        Wallet::OnAddResource.Subscribe(
            [&](ResourceType type, int gain) { heard << EnumName(type) + '+' + QString::number(gain); }),
        DataManager::OnReciveResource.Subscribe([&](const Resources& res) { heard << QString::number(res.coin); }),
    };
    data.res = {.coin = 100, .gem = 60};

    const ResourceCollection wallet{.gem = 10, .coin = 300, .energy = 1, .skillRa = 2};
    Wallet::Sync(wallet);
    Wallet::Sync(wallet);
    // Gem falls from 60 to 10 and is told first, while coin still reads 100. Coin then gains 300 -
    // 100 = 200, followed by SkillRa and Energy, so the order is not that of the fields. The
    // second Sync of the same wallet finds no difference and adds no word.
    EXPECT_EQ(heard.join(' '), "spent 100 Coin+200 chime 300 chime SkillRa+2 300 chime Energy+1 300");
}

TEST_F(AccountOperations, AParkedWalletNeverRollsBalancesBack)
{
    auto& animator = scene.Add<ResourceCollectAnimator>();
    // The second argument parks the wallet: the balance stays 0 until the animator processes it.
    Wallet::Sync({.coin = 50}, true);
    EXPECT_EQ(data.res.coin, 0);
    animator.ProcessResources();
    EXPECT_EQ(data.res.coin, 50);

    // The wallet of 70 is parked, then 20 is applied directly. Processing must leave 20, since the
    // parked wallet is older than the one applied after it.
    Wallet::Sync({.coin = 70}, true);
    Wallet::Sync({.coin = 20});
    animator.ProcessResources();
    EXPECT_EQ(data.res.coin, 20);

    // The account read afresh after a kept reply is newer than the wallet parked before it, and its gain is the one
    // that shows when the counters come into sight.
    Wallet::Sync({.coin = 70}, true);
    Wallet::Replace({.coin = 90});
    EXPECT_EQ(data.res.coin, 20);
    int gained = 0;
    const auto listener = Wallet::OnAddResource.Subscribe([&](ResourceType, int gain) { gained += gain; });
    animator.ProcessResources();
    EXPECT_EQ(data.res.coin, 90);
    // The gain is measured from the balance on show, 90 - 20 = 70. Counted from the dropped wallet
    // of 70 it would have been 20.
    EXPECT_EQ(gained, 70);
    Wallet::Replace({.coin = 100});
    EXPECT_EQ(data.res.coin, 100) << "with nothing parked, at once";
    EXPECT_EQ(gained, 70) << "and without a word";
}

TEST_F(AccountOperations, AShortBalanceIsToldInItsOwnWay)
{
    int missingGems = 0;
    const auto listener = Wallet::OnNotEnofCoin.Subscribe([&](int missing) { missingGems += missing; });
    data.res = {.coin = 5, .gem = 10};

    // A balance equal to the price is enough, so 5 coins pay for 5 but not for 6.
    EXPECT_TRUE(Wallet::CheckingCoin(5));
    EXPECT_FALSE(Wallet::CheckingCoin(6));
    EXPECT_FALSE(Wallet::CheckingEnergy(1));
    EXPECT_FALSE(Wallet::CheckingGemLocal(30, false));
    EXPECT_FALSE(Wallet::CheckingGemLocal(30, true));
    // Only one of the two gem checks may report its shortfall of 30 - 10 = 20. Both would give 40,
    // and the coin that is missing would make it 21 if it came through this hook too.
    EXPECT_EQ(missingGems, 20);
    EXPECT_EQ(TakeErrors(), QStringList{"پول نقد کافی ندارید"});
}

TEST_F(AccountOperations, EachCoolDownRunsForItsOwnMinutes)
{
    Tune({}, {.shopFreeGemTime = 60});
    storedConfig.shop.data["Booster"] = Json::Write(OtherCurrencyData{{{.id = "BoosterRa", .time = 30}}});
    // Lists, in enum order, the types whose check returns false, which means that the cool-down
    // still runs.
    const auto running = [] {
        return Filter(EnumValues<ResourceType>(), std::not_fn(DataManager_GameTimers::CheckShopAdsRewardsTimer));
    };

    for (const ResourceType type : {Gem, Coin, Energy, BoosterSe, BoosterRa})
        DataManager_GameTimers::SetShopRewardTimer(type);
    EXPECT_EQ(running(), (std::vector{Gem, BoosterRa}));
    EXPECT_EQ(TakeErrors().size(), 2);
    EXPECT_GT(data.timers.shopBoosterRaTime, data.timers.shopBoosterSeTime);

    // 59 minutes are past the 30 of BoosterRa and short of the 60 of Gem. Another 61 seconds make
    // 3601, one second beyond the hour.
    Frames::Step(59 * 60);
    EXPECT_EQ(running(), std::vector{Gem});
    Frames::Step(61);
    EXPECT_TRUE(running().empty());
}

TEST_F(AccountOperations, ATaskCountsWhileActiveAndAgainAfterMidnightInIran)
{
    using Tasks = DataManager_UserGameplayData;
    storedConfig.task = {};
    // With no task list configured the call must do nothing rather than throw.
    EXPECT_NO_THROW(Tasks::SetTaskValue("fuse", 1));

    storedConfig.task.data["DailyTask"] =
        Json::Write(std::vector<TaskModel>{{.id = "fuse", .maxCount = 2, .isActive = true}, {.id = "goal"}});
    int finished = 0;
    const auto listener = Hooks::OnSuccessToast.Subscribe([&](const QString&) { ++finished; });
    // The record carries the current date in Iran, so progress offered before midnight is not
    // counted.
    data.dailyTask.tasks = {{"fuse", 0, "2024-03-01"}};

    // None of these three calls may leave a trace: "fuse" is dated today, "unknown" must not gain
    // a record, and "goal" is not marked active.
    Tasks::SetTaskValue("fuse", 1);
    Tasks::ResetTaskValue("unknown");
    Frames::Await(Tasks::RequestToUpdateTaskServerData("goal", 1));
    EXPECT_EQ(Tasks::GetTaskValue("fuse"), 0);
    EXPECT_EQ(data.dailyTask.tasks.size(), 1u);
    EXPECT_TRUE(server.requests.empty());

    // 20:29 UTC is 23:59 at +03:30, so two minutes lead to 00:01 of the next day, while the UTC
    // date is still the old one.
    Frames::Step(120);
    Tasks::SetTaskValue("fuse", 2);
    Frames::Await(Tasks::RequestToUpdateTaskServerData("fuse", 1));
    EXPECT_EQ(finished, 1);
    // Progress adds up to 2 + 1 = 3 and is sent uncapped although maxCount is 2; the success toast
    // still appears once.
    EXPECT_EQ(Json::Read<DailyTask>(server.requests.at(0).data).tasks.at(0).progress, 3);
}

TEST_F(AccountOperations, ContractsAddUpAndOnlyAnOwnedStadiumIsUpgraded)
{
    DataManager_Staff::BuyStaff(StaffType::Doctor, "kian", 10);
    DataManager_Staff::BuyStaff(StaffType::Doctor, "kian", 5);
    const StaffItem& doctor = data.facility.staff.doctor;
    // Buying adds 10 + 5 to the contract but does not appoint anyone; the post stays at its
    // default until SelectStaff.
    EXPECT_TRUE(doctor.IsDefault());
    DataManager_Staff::SelectStaff(StaffType::Doctor, "kian");
    EXPECT_EQ(doctor.GetCurrentDuration(), 15);
    DataManager_Staff::RemoveStaff(StaffType::Doctor);
    EXPECT_TRUE(doctor.IsDefault() && doctor.list.Items.empty());

    DataManager_Facility::UpgradeStadium(StadiumMenuType::Parking, "Azadi");
    DataManager_Facility::UpgradeStadium(StadiumMenuType::Capacity, "Khaki");
    // The call for "Azadi" must not add an entry, so "Khaki" is alone in the list.
    EXPECT_TRUE(SameValue(data.facility.stadium.list, {{.id = "Khaki", .capacity = 2}}));
}

TEST_F(AccountOperations, APacksRecordStartsWithTheCountThatWasAskedFirst)
{
    using Packs = DataManager_Pack;
    EXPECT_EQ(Packs::TotalFreeChance("gold", 0), 0);
    EXPECT_TRUE(Packs::CheckItemLeft("gold"));

    EXPECT_EQ(Packs::MaxPurchase("gold", 1), 1);
    // The first question stored a free count of 0, and a later default of 2 does not replace it.
    EXPECT_EQ(Packs::TotalFreeChance("gold", 2), 0);
    Packs::Purchase("gold");
    Packs::Purchase("gold");
    // Two purchases against a maximum of 1 stop at 0 instead of going to -1.
    EXPECT_EQ(Packs::MaxPurchase("gold", 1), 0);

    const auto card = std::make_shared<Player>(Player{.id = "omid"});
    Packs::SetPackPurchased("gold", {card, card});
    EXPECT_TRUE(Packs::GetPackLeft("gold", 2));
    EXPECT_FALSE(Packs::GetPackLeft("gold", 1));
}

} // namespace
