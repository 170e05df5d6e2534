#pragma once

#include "engine/scene/SceneSingleton.h"
#include "events/raid/FootballRaidConfigDto.h"
#include "events/rewards/RewardItem.h"

/// The user's place in a raid that has finished. It offers the prize, and once there is none left a new raid.
class FootballRaidFinish : public SceneSingleton<FootballRaidFinish> {
public:
    struct View {
        bool panel = false;
        QString title;
        /// 0 when the standings lack the user.
        int pos = 0;
        RewardItem reward;
        bool rewardButton = false;
        int newRaid = 0;
        ResourceType newRaidType = ResourceType::Coin;
    } view;

    void Setup(int playerPos, const FootballRaidConfigDto& config, bool isClaimed);

    Task<> ClaimReward();
    Task<> StartNewFootballRaid();
    void Close() { view.panel = false; }

private:
    void SetPrizeWaiting(bool isWaiting);

    QString _raidType;
};

BOOST_DESCRIBE_STRUCT(FootballRaidFinish::View, (), (panel, title, pos, reward, rewardButton, newRaid, newRaidType))
BOOST_DESCRIBE_STRUCT(FootballRaidFinish, (), (ClaimReward, StartNewFootballRaid, Close))
