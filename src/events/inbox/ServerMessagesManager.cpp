/*
 * Joins the server's messages with the user's own record of each into the rows of the inbox, and
 * sends the reads and claims. Initialize builds the rows once the data is ready, and Active adds
 * the remaining time when the panel is switched. Read and Claim change a row only after a reply,
 * through MarkRead, which also refreshes the alert.
 */
#include "events/inbox/ServerMessagesManager.h"

#include "core/data/DataManager.h"
#include "core/util/Utilities.h"
#include "engine/base/Lists.h"
#include "events/rewards/RewardApplication.h"
#include "net/requests/Requests.h"

namespace {

// The result points into DataManager::serverData and is null when no message has the id. It's used
// at once and not kept.
const ServerMessagesCollection* FindMessage(const QString& messageId)
{
    return FindBy(DataManager::serverData->serverMessages, &ServerMessagesCollection::messageId, messageId);
}

// The date is left empty here, as it depends on when the panel is opened; Active fills it.
ServerMessagesItem RowOf(const ServerMessagesCollection& server, const UserServerMessagesCollection& user)
{
    return {.messageId = server.messageId,
            .type = server.type,
            .title = server.title,
            .body = server.body,
            .reward = server.reward ? RewardItem::Of(RewardKinds::ToDto(*server.reward)) : RewardItem{},
            .isRead = user.isRead,
            .isClaimed = user.isClaimed};
}

} // namespace

ServerMessagesManager::ServerMessagesManager()
{
    Listen(DataManager::OnDataReady, &ServerMessagesManager::Initialize);
}

void ServerMessagesManager::Initialize()
{
    // Starting from an empty view prevents duplicate rows when the data arrives again. It also
    // closes the panel.
    view = {};
    for (const UserServerMessagesCollection& user : DataManager::serverData->userServerMessages) {
        // A user record whose message no longer exists gets no row.
        if (const ServerMessagesCollection* server = FindMessage(user.messageId))
            view.list.push_back(RowOf(*server, user));
    }
    CheckAlert();
}

void ServerMessagesManager::Active(bool isActive)
{
    view.panel = isActive;
    for (ServerMessagesItem& row : view.list) {
        if (const ServerMessagesCollection* server = FindMessage(row.messageId)) {
            // The time is worked out when the panel is switched and doesn't tick while it's open.
            // Negative values, from messages past their end, are raised to 0.
            const double secondsLeft = Utilities::TimeSpendReverse(server->ExpireAt).TotalSeconds();
            row.date = "پایان در: " + Utilities::ConvertTimeToDay_Semi(std::max(0.0, secondsLeft));
        }
    }
}

Task<> ServerMessagesManager::Read(QString messageId)
{
    if (co_await RequestToReadServerMessage::RequestJson(Json::Write(messageId)))
        MarkRead(messageId, false);
}

Task<> ServerMessagesManager::Claim(QString messageId)
{
    // Without a reply the row keeps its state, so the claim can be tried again.
    const auto reply = co_await RequestToClaimServerMessage::RequestJson(Json::Write(messageId));
    if (!reply)
        co_return;

    // Any reply means that the server has paid, even one that cannot be read.
    MarkRead(messageId, true);
    // A reply that can't be parsed is applied as a default GrantedReward.
    RewardApplication::Apply(Json::TryRead<GrantedReward>(*reply).value_or(GrantedReward{}));
}

void ServerMessagesManager::MarkRead(const QString& messageId, bool isClaimed)
{
    if (ServerMessagesItem* row = FindBy(view.list, &ServerMessagesItem::messageId, messageId)) {
        row->isRead = true;
        // The |= keeps a claimed message claimed when it's marked as read later, since Read passes
        // false.
        row->isClaimed |= isClaimed;
    }
    CheckAlert();
}

void ServerMessagesManager::CheckAlert()
{
    // An empty inbox raises no alert, because all_of is true for an empty list.
    view.alert = !std::ranges::all_of(view.list, &ServerMessagesItem::isRead);
}
