#pragma once

#include "core/util/Countdown.h"
#include "economy/packs/Pack.h"
#include "engine/scene/SceneSingleton.h"

/// Opens a pack for videos. All packs share one count of videos and one daily limit, both kept by the server.
class PackOpenWatchAds : public SceneSingleton<PackOpenWatchAds> {
public:
    struct View {
        int watched = 0;
        /// The time until the next video is allowed; empty when one is.
        QString timerText;
    } view;

    PackOpenWatchAds();

    /// Plays one video and reports it. The last one that the pack asks for opens it.
    Task<> WatchAds(Pack pack);

private:
    void Initialize();
    bool CheckTime() const;

    Countdown _timer;
};
BOOST_DESCRIBE_STRUCT(PackOpenWatchAds::View, (), (watched, timerText))
BOOST_DESCRIBE_STRUCT(PackOpenWatchAds, (), ())
