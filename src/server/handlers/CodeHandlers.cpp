/*
 * Redeems promo codes, which pay a reward from a server file, and invite codes, which pay gems to
 * the invited account and, within a limit, to the inviter. Used promo codes are kept in a
 * document, while an invite is recorded on both accounts. A second use of a promo code is refused,
 * but a repeated invite code is answered with the wallet as it stands.
 */
#include "core/config/GameValues.h"
#include "engine/base/Lists.h"
#include "server/Wallet.h"
#include "server/handlers/Handlers.h"
#include "server/rewards/Inbox.h"
#include "server/rewards/Rewards.h"

/// The promo codes that an account has used, in lower case.
struct RedeemedPromoCodes {
    std::vector<QString> codes;
};
BOOST_DESCRIBE_STRUCT(RedeemedPromoCodes, (), (codes))

namespace {

/// By code, in any letter case.
OrderedMap<RewardDto> PromoCodes(Call& call)
{
    return call.content.ServerFile<OrderedMap<RewardDto>>("promo_codes", call.now);
}

void CheckContent(Call& call)
{
    for (const auto& [code, reward] : PromoCodes(call))
        Rewards::Check(reward);
}

// Both sides are compared in lower case and the lower-case form is stored, so " Gift7 " and
// "GIFT7" count as the same code and cannot be used one after the other.
QString RedeemPromoCode(Call& call)
{
    const QString code = call.Payload<QString>().trimmed().toLower();
    const OrderedMap<RewardDto> offers = PromoCodes(call);
    const auto& offer = Required(FindIf(offers, [&](const auto& each) { return each.first.toLower() == code; }),
                                 "کد وارد شده معتبر نیست.");
    std::vector<QString>& redeemed = call.Document<RedeemedPromoCodes>().codes;
    Require(!Contains(redeemed, code), "این کد را قبلاً استفاده کرده‌اید.");
    redeemed.push_back(code);
    return Json::Write(Rewards::Pay(call.Caller(), RewardKinds::Picked(offer.second)));
}

/// Friends beyond the limit still get their own reward, but earn the inviter nothing.
void RewardInviter(Account& inviter, const Account& invited, DateTime now)
{
    const GameValues& values = GameValues::Get();
    // Tested before the friend is added: with a limit of 10, the tenth friend still pays the
    // inviter and the eleventh does not.
    if (Count(inviter.invite->invitedUsers) >= values.inviteLimit)
        return;
    inviter.invite->invitedUsers.push_back(invited.publicId);
    Wallet::Credit(inviter, ResourceType::Gem, values.inviteReward);
    Inbox::Post(
        inviter,
        {.messageId = "invite-" + invited.publicId,
         .type = ServerMessagesType::System,
         .title = "دعوتت پذیرفته شد",
         .body = "«" + invited.profile->nickname +
                 "» کد دعوت تو را وارد کرد و جایزه‌اش به حسابت اضافه شد.",
         .reward = RewardModel{.type = RewardType::Gem, .amount = values.inviteReward}},
        now);
}

// The code is read from the request's raw text, not through Payload. An account can enter one
// invite code in its life here, since invitedBy is set once and then blocks any other.
QString RedeemInviteCode(Call& call)
{
    const QString code = call.request.data.trimmed().toLower();
    Account& account = call.Caller();
    // Without this, an empty code would equal the empty invitedBy of an account that nobody
    // invited, and pass for a repeat.
    Require(!code.isEmpty());

    // The repeat of a request whose reply was lost.
    if (account.invite->invitedBy == code)
        return Wallet::Reply(account);
    Require(account.invite->invitedBy.isEmpty(), "کد معرف شما قبلاً ثبت شده است.");
    const std::int64_t inviterId =
        Required(call.store.Value<std::int64_t>("SELECT account_id FROM invite_codes WHERE code = ?", code),
                 "کد دعوت معتبر نیست.");
    Require(inviterId != account.id, "نمی‌توانید کد دعوت خودتان را وارد کنید.");

    // Set before the reply, so that the same request sent again ends at the repeat test above and
    // credits neither side twice.
    account.invite->invitedBy = code;
    Wallet::Credit(account, ResourceType::Gem, GameValues::Get().inviteReward);
    RewardInviter(call.AccountById(inviterId), account, call.now);
    return Wallet::Reply(account);
}

} // namespace

void AddCodeHandlers(HandlerTable& table)
{
    table.Listen(table.OnStart, CheckContent);
    table.Add("RequestToSubmitPromoCode", RedeemPromoCode);
    table.Add("SubmitInviteCode", RedeemInviteCode);
}
