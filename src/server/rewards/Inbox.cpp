/*
 * Keeps two lists of an account in step, the messages and their states, joined by message id. Post
 * adds to both, and DropExpired removes from both.
 */
#include "server/rewards/Inbox.h"

#include "engine/base/Lists.h"

namespace {

bool Holds(const Account& account, const QString& messageId)
{
    return FindBy(account.serverMessages, &ServerMessagesCollection::messageId, messageId) != nullptr;
}

} // namespace

void Inbox::Post(Account& account, const InboxLetter& letter, DateTime now)
{
    // The message already there keeps its text, reward and expiry; a second letter does not extend
    // it.
    if (Holds(account, letter.messageId))
        return;
    account.serverMessages.push_back({letter.messageId, letter.type, letter.title, letter.body, letter.reward, now,
                                      now + TimeSpan::Days(letter.days)});
    account.userServerMessages.insert(account.userServerMessages.begin(),
                                      {.deviceId = account.deviceId, .messageId = letter.messageId, .CreatAt = now});
}

void Inbox::DropExpired(Account& account, DateTime now)
{
    std::erase_if(account.serverMessages, [&](const auto& message) { return message.ExpireAt <= now; });
    // Must follow the line above: Holds looks only at the messages that are left.
    std::erase_if(account.userServerMessages, [&](const auto& state) { return !Holds(account, state.messageId); });
}
