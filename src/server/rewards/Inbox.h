#pragma once

#include "server/store/Account.h"

/// A message that is about to be posted.
struct InboxLetter {
    /// Unique among the account's messages.
    QString messageId;
    /// Only the reward of a `Reward` message can be claimed.
    ServerMessagesType type = ServerMessagesType::Reward;
    QString title;
    QString body;
    std::optional<RewardModel> reward;
    /// How long it stays in the inbox.
    int days = 30;
};

/// The messages that an account holds, each with its state.
namespace Inbox {

/// Puts the letter on top of the inbox, unless a message of its id is there already.
void Post(Account& account, const InboxLetter& letter, DateTime now);
void DropExpired(Account& account, DateTime now);

} // namespace Inbox
