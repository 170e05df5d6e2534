#pragma once

#include "core/util/Countdown.h"
#include "economy/packs/Pack.h"
#include "engine/scene/SceneSingleton.h"

/// Opens a pack for videos. All packs share one count of videos and one daily limit, both kept by the server.
class PackOpenWatchAdsService : public SceneSingleton<PackOpenWatchAdsService> {
public:
    /// A tick of the wait for the next video, the last included.
    static inline Event<> OnActiveTimer;

    struct View {
        int watched = 0;
        /// The time until the next video is allowed; empty when one is.
        QString timerText;
    } view;

    PackOpenWatchAdsService();

    bool IsWaiting() const { return !view.timerText.isEmpty(); }

    /// Plays one video and reports it. The last one that the pack asks for opens it.
    Task<> WatchAds(Pack pack);

private:
    void Initialize();
    bool CheckTime(const Pack& pack) const;

    Countdown _timer;
};
BOOST_DESCRIBE_STRUCT(PackOpenWatchAdsService::View, (), (watched, timerText))
BOOST_DESCRIBE_STRUCT(PackOpenWatchAdsService, (), ())
