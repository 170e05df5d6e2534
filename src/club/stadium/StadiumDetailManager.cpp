/*
 * Builds the facilities panel of an owned stadium and carries out its upgrades. StadiumManager and
 * StadiumPurchaseManager announce a stadium, and Initialize stores it, rebuilds the view and
 * passes it on through OnReciveData to the selection control and the ticket price panel. Upgrade
 * works on the stored stadium: it checks level and coins, makes the stadium the home ground, sends
 * the request, and changes local data once a wallet comes back.
 */
#include "club/stadium/StadiumDetailManager.h"

#include "club/stadium/StadiumPurchaseManager.h"
#include "club/stadium/StadiumRules.h"
#include "club/stadium/StadiumSelectionManager.h"
#include "core/data/DataManager_Facility.h"
#include "core/data/DataManager_Resources.h"
#include "net/records/AccountRecords.h"
#include "net/requests/Requests.h"

namespace {

/// The ticket price is not bought: it has a slider on a panel of its own.
constexpr std::array Upgradable{StadiumMenuType::PitchQuality, StadiumMenuType::Capacity, StadiumMenuType::Parking,
                                StadiumMenuType::Shop, StadiumMenuType::Sponser};

constexpr float StaminaPerInjuryPercent = 1.87f;

std::vector<QString> PitchImpacts(float percent)
{
    // The stamina text shows the truncated percentage, but the injury figure is worked out from
    // the full one. For 18.9 they are 18 and 10 (18.9 / 1.87 = 10.1), where 18 would have given 9.
    return {StadiumStatsItem::StaminaText(std::trunc(percent)),
            QString("کاهش مصدومیت:  <color=white>%1 درصد").arg(static_cast<int>(percent / StaminaPerInjuryPercent))};
}

} // namespace

// The panel is a snapshot of the owned levels and must be built again after an upgrade. At
// MaxLevel the price reads "MAX" and the button is off, in step with the check in Upgrade.
StadiumDetailBase StadiumDetailBase::Of(StadiumMenuType menuType, const StadiumDataModel& entry,
                                        const StadiumItem& owned)
{
    const int level = owned[menuType];
    const bool canUpgrade = level < StadiumRules::MaxLevel;
    StadiumDetailBase panel{
        .stats = StadiumStatsItem::Current(menuType, entry, owned),
        .currentLevel = level,
        .lvl = QString("<color=grey>%1 / </color>%2").arg(StadiumRules::MaxLevel).arg(level),
        .price = canUpgrade ? QString::number(StadiumRules::UpgradePrice(entry, menuType, level)) : "MAX",
        .upgradeBtn = canUpgrade,
    };
    // staminaMul is the top-level figure, so it is scaled first: 30 at level 3 gives 18 percent.
    if (menuType == StadiumMenuType::PitchQuality)
        panel.impacts = PitchImpacts(StadiumRules::AtLevel(entry.staminaMul, level));
    return panel;
}

StadiumDetailManager::StadiumDetailManager()
{
    Listen(StadiumManager::OnStadiumPurchased, &StadiumDetailManager::Initialize);
    Listen(StadiumManager::OnSyncCurrentStadium, &StadiumDetailManager::Initialize);
    Listen(StadiumPurchaseManager::OnPurchaseStadium, &StadiumDetailManager::Initialize);
}

Task<> StadiumDetailManager::Upgrade(StadiumMenuType menuType)
{
    const StadiumItem* owned = StadiumManager::FindOwned(_entry.id);
    if (!owned || (*owned)[menuType] >= StadiumRules::MaxLevel)
        co_return;
    const int price = StadiumRules::UpgradePrice(_entry, menuType, (*owned)[menuType]);
    if (!DataManager_Resources::CheckingCoin(price))
        co_return;

    // A copy, because the request carries the level after the upgrade while the account must keep
    // the old one until the server agrees. It also keeps the id steady across the awaits, during
    // which Initialize may put another stadium into _entry.
    StadiumCollectionItem wanted = *owned;
    ++wanted[menuType];
    if (!co_await StadiumSelectionManager::MakeHome(wanted.id))
        co_return;
    const JobRequest job{price, "", std::pair{EnumName(menuType), wanted}};
    if (const auto wallet = co_await RequestToUpgradeStadium::RequestRes(Json::Write(job))) {
        DataManager_Facility::UpgradeStadium(menuType, wanted.id);
        DataManager_Resources::Sync(*wallet);
    }
}

void StadiumDetailManager::Initialize(const StadiumDataModel& entry)
{
    const StadiumItem* owned = StadiumManager::FindOwned(entry.id);
    // The home stadium and purchase events also lead here; without an owned record there are no
    // levels to show, and the previous panel stays.
    if (!owned)
        return;
    _entry = entry;
    view.stadiumItem = StadiumManagerItem::Of(entry);
    view.facilities =
        Map(Upgradable, [&](StadiumMenuType menuType) { return StadiumDetailBase::Of(menuType, entry, *owned); });
    // Raised last, so that listeners find _entry and the view already up to date.
    OnReciveData.Raise(*owned, entry);
}
