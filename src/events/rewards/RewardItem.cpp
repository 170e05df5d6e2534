/*
 * Builds what a screen needs to draw a reward; the kind selects the look, and with it the fields
 * that are filled besides the icon.
 */
#include "events/rewards/RewardItem.h"

#include "core/players/PlayersHolder.h"
#include "economy/counters/ResourceHelper.h"
#include "events/rewards/RewardKinds.h"

RewardItem RewardItem::Of(const RewardDto& reward)
{
    const RewardType type = reward.Type();
    const QString first = RewardKinds::Picked(reward).rewardId;
    // Players and staff keep this count of the entries on offer, so three ids give "3"; the other
    // two branches overwrite it.
    RewardItem item{.rewardType = type,
                    .icon = ResourceHelper::GetIcon(EnumName(type)),
                    .amount = QString::number(reward.itemsId.size())};
    if (type == RewardType::Player) {
        item.look = RewardLook::Player;
        item.playerCardController = PlayerCardController::Of(*PlayersHolder::FindById(first), {.showSituations = true});
    } else if (const auto staff = RewardKinds::StaffOf(type)) {
        item.look = RewardLook::Staff;
        item.staff = StaffSmallItem::Of(*staff, first);
    } else if (type == RewardType::Special) {
        item.look = RewardLook::Special;
        // Entry 0 of `itemsId` is the text and entry 1 the picture's address.
        item.amount = first;
        item.iconUrl = RewardKinds::Picked(reward, 1).rewardId;
    } else {
        item.look = RewardLook::Resource;
        item.amount = QString::number(reward.amount);
    }
    return item;
}
