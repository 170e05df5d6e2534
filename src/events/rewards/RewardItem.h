#pragma once

#include "club/player/PlayerCardController.h"
#include "club/staff/StaffSmallItem.h"
#include "events/RewardDto.h"

/// The ways in which a reward is drawn.
BOOST_DEFINE_ENUM_CLASS(RewardLook, None, Resource, Player, Staff, Special)

/// One reward as every screen shows it: put it in a view and hand it to RewardHandler.qml. A default one shows nothing.
struct RewardItem {
    RewardLook look = RewardLook::None;
    RewardType rewardType = RewardType::Coin;
    QString icon;
    /// The address of a special reward's own picture.
    QString iconUrl;
    /// The units of a resource, the number of players or staff on offer, or the text of a special reward.
    QString amount;
    /// The first of the players or staff on offer.
    PlayerCardController playerCardController;
    StaffSmallItem staff;

    /// A `type` that names no kind is an error.
    static RewardItem Of(const RewardDto& reward);
};

BOOST_DESCRIBE_STRUCT(RewardItem, (), (look, rewardType, icon, iconUrl, amount, playerCardController, staff))
