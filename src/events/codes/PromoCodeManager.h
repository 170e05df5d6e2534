#pragma once

#include "economy/shop/ShopRules.h"
#include "engine/scene/SceneSingleton.h"
#include "events/codes/SubmissionSpacing.h"

/// The shop's page on which a promo code is redeemed.
class PromoCodeManager : public SceneSingleton<PromoCodeManager> {
public:
    struct View {
        QString input;
    } view;

    PromoCodeManager();

    Task<> Submit();

private:
    /// The field starts empty each time the tab opens.
    void ClearWhenOpened(ShopMenuType tab);

    SubmissionSpacing _spacing;
};

BOOST_DESCRIBE_STRUCT(PromoCodeManager::View, (), (input))
BOOST_DESCRIBE_STRUCT(PromoCodeManager, (), (Submit))
