#pragma once

#include "engine/services/AdNetwork.h"
#include "engine/tasks/TaskScope.h"

/// Keeps one video of a network loaded in advance, shows it, and loads the next.
class RewardedVideos {
public:
    /// What differs between the networks. An empty toast is not shown.
    struct Terms {
        QString appKey;
        QString zone;
        bool retriesFailedLoad = false;
        QString notReadyToast;
        QString expiredToast;
        QString closedEarlyToast;
        QString failedToast;
    };

    RewardedVideos(AdNetwork& network, Terms terms) : _network(network), _terms(std::move(terms)) {}

    void Initialize();
    bool IsAdReady() const { return !_videoId.isEmpty(); }
    bool IsShowingAd() const { return _isShowingAd; }

    /// True when the reward was earned.
    Task<bool> ShowAd();

private:
    void RequestAd();
    Task<> Load();
    Task<bool> Play();

    AdNetwork& _network;
    Terms _terms;
    QString _videoId;
    bool _isShowingAd = false;
    TaskScope _loading;
};
