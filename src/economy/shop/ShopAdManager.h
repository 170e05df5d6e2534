#pragma once

#include "core/model/ResourceType.h"
#include "core/util/Countdown.h"
#include "engine/scene/Component.h"

/// A card of the shop that gives a fixed amount of one resource for a video, and then counts down to the next.
class ShopAdManager : public Component {
public:
    struct View {
        ResourceType rewardType = ResourceType::Gem;
        int rewardAmount = 0;
        /// Empty when the reward is due.
        QString timerText;
    } view;

    ShopAdManager(ResourceType rewardType, Event<bool>& onFreeTokenReady);

    Task<> Claim();

private:
    void Initialize();
    void Handler(double secondsLeft);

    Event<bool>& _onFreeTokenReady;
    Countdown _timer;
};
BOOST_DESCRIBE_STRUCT(ShopAdManager::View, (), (rewardType, rewardAmount, timerText))

template <ResourceType Reward>
struct ShopAdManagerOf : ShopAdManager {
    /// Whether the reward can be claimed.
    static inline Event<bool> OnFreeTokenReady;

    ShopAdManagerOf() : ShopAdManager(Reward, OnFreeTokenReady) {}
};

struct GemAdManager : ShopAdManagerOf<ResourceType::Gem> {};
struct CoinAdManager : ShopAdManagerOf<ResourceType::Coin> {};
struct TTokenAdManager : ShopAdManagerOf<ResourceType::TToken> {};
struct AnalyzeTokenAdManager : ShopAdManagerOf<ResourceType::AnalyzeToken> {};
BOOST_DESCRIBE_STRUCT(GemAdManager, (), (Claim))
BOOST_DESCRIBE_STRUCT(CoinAdManager, (), (Claim))
BOOST_DESCRIBE_STRUCT(TTokenAdManager, (), (Claim))
BOOST_DESCRIBE_STRUCT(AnalyzeTokenAdManager, (), (Claim))
