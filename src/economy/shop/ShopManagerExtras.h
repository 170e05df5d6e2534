#pragma once

#include "engine/scene/SceneSingleton.h"

#include <QString>

/// The shop's page that sells more places in the squad.
class ShopManagerExtras : public SceneSingleton<ShopManagerExtras> {
public:
    struct View {
        QString incFormPerPurchase;
        QString incFormTotalPurchase;
        /// Nothing once all the places have been bought.
        std::optional<int> incFormPrice;
        /// The share of the allowed purchases that has been made.
        float progress = 0;
        int maxPlayer = 0;
    } view;

    ShopManagerExtras();

    void Buy();

private:
    void Initialize();
    Task<> Purchase();
};
BOOST_DESCRIBE_STRUCT(ShopManagerExtras::View, (),
                      (incFormPerPurchase, incFormTotalPurchase, incFormPrice, progress, maxPlayer))
BOOST_DESCRIBE_STRUCT(ShopManagerExtras, (), (Buy))
