#pragma once

#include "economy/ads/AdiveryManager.h"
#include "engine/scene/SceneSingleton.h"

/// The front end of every watch-a-video button. Each account load chooses which of the two networks serves it.
class TapsellManager : public SceneSingleton<TapsellManager> {
public:
    TapsellManager(AdNetwork& tapsell, AdNetwork& adivery);

    /// Whether the chosen network has a video loaded.
    static bool IsAdReady() { return Find() && Ins().Chosen().IsAdReady(); }

    void Initialize(int adiveryPercent);

    /// Plays a video: true when the reward was earned. While one is on screen a second request plays nothing.
    Task<bool> ShowAd() { return Chosen().ShowAd(); }

    /// `ShowAd`, with its start and its failure reported to analytics as `adType`. Success is the caller's to report.
    Task<bool> Watch(QString adType);

    /// Plays a video and, when it was watched to its end, awaits `reward`. Reports each step to analytics as `adType`.
    Task<> WatchFor(QString adType, std::function<Task<>()> reward);

private:
    RewardedVideos& Chosen() { return _isAdivery ? _adivery : _tapsell; }

    RewardedVideos _tapsell;
    AdiveryManager _adivery;
    bool _isAdivery = false;
};
