#pragma once

#include "core/model/EventEnums.h"
#include "core/util/DictionaryWrapper.h"
#include "engine/time/DateTime.h"

struct InviteCollection {
    QString deviceId;
    QString inviteCode;
    /// The code that the user entered; empty when none.
    QString invitedBy = "";
    QString tag;
    std::vector<QString> invitedUsers;
};
BOOST_DESCRIBE_STRUCT(InviteCollection, (), (deviceId, inviteCode, invitedBy, tag, invitedUsers))

struct PrizeCollection {
    QString deviceId;
    /// The codes won, by draw.
    DictionaryWrapper<QString, std::vector<QString>> codes;
};
BOOST_DESCRIBE_STRUCT(PrizeCollection, (), (deviceId, codes))

struct RewardModel {
    RewardType type = RewardType::Coin;
    int amount = 0;
    QString rewardId;
};
BOOST_DESCRIBE_STRUCT(RewardModel, (), (type, amount, rewardId))

/// A message of the inbox.
struct ServerMessagesCollection {
    QString messageId;
    ServerMessagesType type = ServerMessagesType::System;
    QString title;
    QString body;
    std::optional<RewardModel> reward;
    DateTime CreatAt;
    DateTime ExpireAt;
};
BOOST_DESCRIBE_STRUCT(ServerMessagesCollection, (), (messageId, type, title, body, reward, CreatAt, ExpireAt))

/// What the user has done with one message.
struct UserServerMessagesCollection {
    QString deviceId;
    QString messageId;
    bool isRead = false;
    bool isClaimed = false;
    DateTime CreatAt;
};
BOOST_DESCRIBE_STRUCT(UserServerMessagesCollection, (), (deviceId, messageId, isRead, isClaimed, CreatAt))
