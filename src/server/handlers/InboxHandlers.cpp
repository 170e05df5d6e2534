/*
 * Posts the circulars of the server's content into each account's inbox and lets the player read
 * them and claim their rewards. Delivery happens while an account is being read, and the ids of
 * delivered circulars are kept in a document apart from the inbox. A message and its read and
 * claimed flags are two records joined by messageId, so a claim has to find both.
 */
#include "engine/base/Lists.h"
#include "server/handlers/Handlers.h"
#include "server/rewards/Inbox.h"
#include "server/rewards/Rewards.h"

/// A message of content/server/inbox.json, which every account gets once.
struct CircularLetter {
    // Decides whether an account has had the circular: an edit under the same id does not reach
    // those who have it, while a new id is delivered to everybody again.
    QString messageId;
    /// The name of a ServerMessagesType.
    QString type;
    QString title;
    QString body;
    std::optional<RewardDto> reward;
    int days = 0;
};
BOOST_DESCRIBE_STRUCT(CircularLetter, (), (messageId, type, title, body, reward, days))

/// The circulars that an account has had, remembered for longer than the messages are.
struct DeliveredCirculars {
    std::vector<QString> messageIds;
};
BOOST_DESCRIBE_STRUCT(DeliveredCirculars, (), (messageIds))

namespace {

constexpr char Expired[] = "این پیام منقضی شده است.";

std::vector<CircularLetter> Circulars(Call& call)
{
    return call.content.ServerFile<std::vector<CircularLetter>>("inbox", call.now);
}

InboxLetter ToLetter(const CircularLetter& circular)
{
    // The reward is picked once, at delivery, and a claim pays what the message then holds.
    return {.messageId = circular.messageId,
            .type = EnumParser<ServerMessagesType>::Parse(circular.type),
            .title = circular.title,
            .body = circular.body,
            .reward = circular.reward ? std::optional(RewardKinds::Picked(*circular.reward)) : std::nullopt,
            .days = circular.days};
}

void CheckContent(Call& call)
{
    for (const CircularLetter& circular : Circulars(call)) {
        // The result is dropped: parsing here makes a wrong type name fail at start rather than
        // during a player's account read.
        EnumParser<ServerMessagesType>::Parse(circular.type);
        if (circular.reward)
            Rewards::Check(*circular.reward);
    }
}

void Deliver(Call& call, Account& account)
{
    Inbox::DropExpired(account, call.now);
    std::vector<QString>& delivered = call.Document<DeliveredCirculars>(account).messageIds;
    for (const CircularLetter& circular : Circulars(call)) {
        if (Contains(delivered, circular.messageId))
            continue;
        // Recorded inside the loop, so of two circulars with the same id only the first is posted.
        delivered.push_back(circular.messageId);
        Inbox::Post(account, ToLetter(circular), call.now);
    }
}

// Finds the flags of the message whose id is the request's payload. A message that has left the
// inbox is refused as expired.
UserServerMessagesCollection& RequestedState(Call& call)
{
    return Required(
        FindBy(call.Caller().userServerMessages, &UserServerMessagesCollection::messageId, call.Payload<QString>()),
        Expired);
}

QString Read(Call& call)
{
    RequestedState(call).isRead = true;
    return Done;
}

QString Claim(Call& call)
{
    Account& account = call.Caller();
    UserServerMessagesCollection& state = RequestedState(call);
    const ServerMessagesCollection& message =
        Required(FindBy(account.serverMessages, &ServerMessagesCollection::messageId, state.messageId), Expired);
    Require(message.type == ServerMessagesType::Reward);
    // Expired messages are dropped when the account is read, so one can run out between that read
    // and the claim.
    Require(message.ExpireAt > call.now, Expired);
    Require(!state.isClaimed, "این جایزه را قبلا دریافت کرده‌اید");

    // A claim counts as reading too, and the claimed flag is what refuses a second payment.
    state.isRead = state.isClaimed = true;
    return Json::Write(Rewards::Pay(account, Required(message.reward)));
}

} // namespace

void AddInboxHandlers(HandlerTable& table)
{
    table.Listen(table.OnStart, CheckContent);
    table.Listen(table.OnAccountRead, Deliver);
    table.Add("RequestToReadServerMessage", Read);
    table.Add("RequestToClaimServerMessage", Claim);
}
