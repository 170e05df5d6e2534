/*
 * Supplies one network's settings and messages, and leaves loading, showing and all state to the
 * base class.
 */
#pragma once

#include "economy/ads/RewardedVideos.h"
#include "engine/platform/Platform.h"

/// The videos of the Adivery network. Features ask TapsellManager, which chooses the network.
class AdiveryManager : public RewardedVideos {
public:
    // `failedToast` stays empty, so a show that ends neither rewarded nor closed early gives no
    // message. The network is kept by reference and must outlive this object.
    explicit AdiveryManager(AdNetwork& network)
        : RewardedVideos(network, {.appKey = Platform::Setting("adivery_app_id"),
                                   .zone = Platform::Setting("adivery_placement"),
                                   .retriesFailedLoad = true,
                                   .notReadyToast = "تبلیغ آماده نیست، لطفا کمی بعد تلاش کنید.",
                                   .expiredToast = "تبلیغ آماده نیست.",
                                   .closedEarlyToast = "برای دریافت جایزه تبلیغ را کامل مشاهده کنید."})
    {
    }
};
