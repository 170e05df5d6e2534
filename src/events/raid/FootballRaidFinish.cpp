/*
 * Shows the result of a finished raid, pays out its prize and leads on to a new one.
 * SetPrizeWaiting ties the claim button to the user's membership, so the two change together when
 * the panel is set up and when the prize is claimed.
 */
#include "events/raid/FootballRaidFinish.h"

#include "core/data/DataManager_Resources.h"
#include "events/raid/FootballRaidManager.h"
#include "net/requests/Requests.h"

void FootballRaidFinish::Setup(int playerPos, const FootballRaidConfigDto& config, bool isClaimed)
{
    // Place 0 yields no prize, so a user missing from the standings gets no claim button.
    const RewardDto* prize = config.PrizeOf(playerPos);
    _raidType = config.raidType;
    view = {.panel = true,
            .title = config.title,
            .pos = playerPos,
            .reward = prize ? RewardItem::Of(*prize) : RewardItem{},
            .newRaid = config.enterFee,
            .newRaidType = config.FeeType()};
    SetPrizeWaiting(prize && !isClaimed);
}

Task<> FootballRaidFinish::ClaimReward()
{
    if (!view.rewardButton)
        co_return;
    // Without a wallet in reply nothing changes, so the button stays for another try.
    if (const auto wallet = co_await RequestToClaimRaidReward::RequestRes(Json::Write(_raidType))) {
        SetPrizeWaiting(false);
        DataManager_Resources::Sync(*wallet);
    }
}

Task<> FootballRaidFinish::StartNewFootballRaid()
{
    // Once the prize is gone the raid no longer counts as joined, so Open asks for the fee. While
    // a prize waits, it goes straight to Join.
    return FootballRaidManager::Ins().Open(_raidType);
}

/// Only a prize keeps the user in a finished raid.
void FootballRaidFinish::SetPrizeWaiting(bool isWaiting)
{
    view.rewardButton = isWaiting;
    FootballRaidManager::Ins().SetJoined(_raidType, isWaiting);
}
