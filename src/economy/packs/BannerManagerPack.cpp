/*
 * Rebuilds the pack banners' cards and timers each time the account data is ready. Each timer
 * writes its text into the card at the same index.
 */
#include "economy/packs/BannerManagerPack.h"

#include "core/data/DataManager.h"
#include "economy/packs/PackCatalogue.h"
#include "engine/base/Lists.h"
#include "engine/reflect/EnumParser.h"

namespace {

BannerControllerPack CardOf(const Banner_Pack& banner)
{
    return {.background = PackImageHolder::GetBanner(banner),
            .title = banner.title,
            .description = banner.description,
            .timerColor = PackImageHolder::ParseColor(banner.timerColor),
            .playerCardControllers = PackCatalogue::PreviewCards(banner.players),
            .canvasType = EnumParser<CanvasType>::TryParse(banner.canvasType).value_or(CanvasType::Pack),
            .referencePackId = banner.referencePackId};
}

} // namespace

BannerManagerPack::BannerManagerPack()
{
    Listen(DataManager::OnDataReady, &BannerManagerPack::LoadBanners);
}

void BannerManagerPack::LoadBanners()
{
    // The old timers go first, as their callbacks write by index into the list that is about to be
    // replaced.
    _timers.clear();
    const std::vector<Banner_Pack> banners = PackCatalogue::FetchBanners();
    view.bannerList = Map(banners, CardOf);
    for (int index = 0; index < Count(banners); ++index) {
        // Captures the index, not a reference to the card, so the list must keep its order and
        // length while the timers live.
        _timers.emplace_back(banners[index].startDate, banners[index].expireDate,
                             [this, index](const QString& text) { view.bannerList[index].timer = text; });
    }
}
