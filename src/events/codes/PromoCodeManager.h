#pragma once

#include "engine/scene/SceneSingleton.h"
#include "events/codes/SubmissionSpacing.h"

/// The shop's page on which a promo code is redeemed.
class PromoCodeManager : public SceneSingleton<PromoCodeManager> {
public:
    struct View {
        QString input;
    } view;

    Task<> Submit();

private:
    SubmissionSpacing _spacing;
};

BOOST_DESCRIBE_STRUCT(PromoCodeManager::View, (), (input))
BOOST_DESCRIBE_STRUCT(PromoCodeManager, (), (Submit))
