#pragma once

#include "economy/packs/PackController.h"
#include "economy/packs/SaleTimer.h"
#include "engine/scene/SceneSingleton.h"

#include <list>

/// The pack screen: a card for each pack on offer. A card's taps come here with its index.
class PackManager : public SceneSingleton<PackManager> {
public:
    struct View {
        std::vector<PackController> lists;
        /// Of all the packs together.
        int freeChances = 0;
        /// Whether a video can be watched for some pack now.
        bool alertObj = false;
    } view;

    PackManager();

    /// The place of that pack's card; -1 when it is not listed.
    int IndexOf(const QString& id) const;

    void BuyPack(int index, PackPriceType priceType);
    Task<> WatchAds(int index);
    void ViewPack(int index);

private:
    void GetPacks();
    void InitializeButtons();
    void AlertHandler();

    std::vector<Pack> _packs;
    std::list<SaleTimer> _timers;
};
BOOST_DESCRIBE_STRUCT(PackManager::View, (), (lists, freeChances, alertObj))
BOOST_DESCRIBE_STRUCT(PackManager, (), (IndexOf, BuyPack, WatchAds, ViewPack))
