/*
 * Keeps the pack screen in step with the user's data. GetPacks rebuilds packs, cards and timers
 * when data arrives; InitializeButtons updates the cards in place after an opening, and
 * AlertHandler follows the video timer. `_packs` and `view.lists` have the same order and length,
 * so one index serves both.
 */
#include "economy/packs/PackManager.h"

#include "core/data/DataManager.h"
#include "economy/packs/PackBuyManager.h"
#include "economy/packs/PackCatalogue.h"
#include "economy/packs/PackOpenWatchAdsService.h"
#include "economy/packs/PackViewer.h"
#include "engine/base/Lists.h"

PackManager::PackManager()
{
    Listen(DataManager::OnDataReady, &PackManager::GetPacks);
    Listen(PackBuyManager::OnProgressChanged, &PackManager::InitializeButtons);
    Listen(PackOpenWatchAdsService::OnActiveTimer, &PackManager::AlertHandler);
}

void PackManager::GetPacks()
{
    // The timers go first because their callbacks write to `view.lists` by index, and the new list
    // may be shorter.
    _timers.clear();
    _packs = PackCatalogue::ListedPacks();
    view.lists = Map(_packs, PackController::Of);
    for (int index = 0; index < Count(_packs); ++index) {
        // A SaleTimer shows its text at once, so the cards must exist by now.
        _timers.emplace_back(_packs[index].startDate, _packs[index].expireDate,
                             [this, index](const QString& text) { view.lists[index].timer = text; });
    }
    InitializeButtons();
}

void PackManager::InitializeButtons()
{
    for (int index = 0; index < Count(_packs); ++index)
        view.lists[index].InitializeButtons(_packs[index]);
    view.freeChances = Sum(view.lists, &PackController::freeChances);
    AlertHandler();
}

void PackManager::AlertHandler()
{
    view.alertObj =
        !PackOpenWatchAdsService::Ins().IsWaiting() && std::ranges::any_of(view.lists, &PackController::watchAds);
}

int PackManager::IndexOf(const QString& id) const
{
    const Pack* pack = FindBy(_packs, &Pack::id, id);
    // The distance from the first element is the index: the third pack gives 2.
    return pack ? static_cast<int>(pack - _packs.data()) : -1;
}

void PackManager::BuyPack(int index, PackPriceType priceType)
{
    if (HasIndex(_packs, index))
        Run(PackBuyManager::BuyPack(_packs[index], priceType));
}

Task<> PackManager::WatchAds(int index)
{
    if (HasIndex(_packs, index))
        co_await PackOpenWatchAdsService::Ins().WatchAds(_packs[index]);
}

void PackManager::ViewPack(int index)
{
    if (HasIndex(_packs, index))
        PackViewer::Ins().Initialize(_packs[index]);
}
