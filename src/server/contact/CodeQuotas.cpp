#include "server/contact/CodeQuotas.h"

#include "server/ClientAddress.h"
#include "server/HourlyQuota.h"
#include "server/contact/WrongGuesses.h"

namespace {

using CodeQuotas::Asker;
using CodeQuotas::FromStrangers;

/// A spent budget is told to the log once in this time, however many are refused.
constexpr TimeSpan WarningInterval = TimeSpan::Minutes(1);

const QString TooManyCodes =
    "تعداد درخواست‌های کد بیش از حد مجاز است. لطفاً %1 دیگر دوباره تلاش کنید.";
const QString TooManyFromAddress =
    "از این شبکه در یک ساعت گذشته کدهای تایید بسیاری درخواست شده است. لطفاً %1 دیگر دوباره تلاش کنید.";
const QString BudgetSpent = "ارسال کد تایید در این ساعت به سقف خود رسیده است. لطفاً %1 دیگر دوباره تلاش کنید.";

/// The moment of the `most`-th newest code of the last hour that matches the condition, when there are as many.
template <class... Keys>
std::optional<std::int64_t> LastCounted(Call& call, int most, const std::string& condition, const Keys&... keys)
{
    const std::string sql = "SELECT sent_at FROM verification_codes WHERE (" + condition +
                            ") AND sent_at > ? ORDER BY sent_at DESC LIMIT 1 OFFSET ?";
    return call.store.Value<std::int64_t>(sql.c_str(), keys..., (call.now - HourlyQuota::Window).ticks,
                                          std::int64_t{most - 1});
}

template <class... Keys>
void RequireFewer(Call& call, int most, const QString& refusal, const std::string& condition, const Keys&... keys)
{
    HourlyQuota::RequireFewer(call, LastCounted(call, most, condition, keys...), HourlyQuota::Window, refusal);
}

/// The holder has a share of his own on each of his two devices, which no stranger touches, so that a lost phone's asks
/// leave the current one its codes. Each other asker has a share from his network and one from his device, and all of
/// them together a bounded total, so that a stranger with a few networks uses up his own.
void RequireNumberShare(Call& call, const Contact& contact, const Asker& asker)
{
    const Quotas& quotas = call.quotas;
    if (asker.isHolder) {
        RequireFewer(call, quotas.codesForEachNumber, TooManyCodes, "recipient = ? AND device_id = ?", contact.value,
                     asker.device);
        return;
    }
    const Holder& holder = asker.holder;
    const auto require = [&](int most, const std::string& condition, const auto&... keys) {
        RequireFewer(call, most, TooManyCodes, condition, contact.value, holder.account, holder.device,
                     holder.formerDevice, keys...);
    };
    require(quotas.codesForEachNumber, FromStrangers + std::string(" AND prefix = ?"), asker.prefix);
    require(quotas.codesForEachNumber, FromStrangers + std::string(" AND device_id = ?"), asker.device);
    require(quotas.codesForEachNumberInAll, FromStrangers);
}

/// What the address and the network have asked bars no proven holder on his own device: he is counted by his device
/// and his account, as everybody is.
void RequireAskerShare(Call& call, const Asker& asker)
{
    const Quotas& quotas = call.quotas;
    RequireFewer(call, quotas.codesForEachDevice, TooManyCodes, "device_id = ?", asker.device);
    if (asker.account != 0)
        RequireFewer(call, quotas.codesForEachAccount, TooManyCodes, "account_id = ?", asker.account);
    if (asker.IsProvenHolder())
        return;
    RequireFewer(call, quotas.codesForEachAddress, TooManyFromAddress, "address = ?", asker.address);
    RequireFewer(call, quotas.codesForEachPrefix, TooManyFromAddress, "prefix = ?", asker.prefix);
}

/// Whoever asks, the gateway sends no more than the budget in an hour, and the last of it only to proven holders on
/// their own devices, so that no flood of strangers silences an owner's phone. One who holds an e-mail address that he
/// has not proven may have typed another's, as anyone may, so he draws on no reserve.
void RequireBudget(Call& call, const Asker& asker)
{
    static DateTime lastWarning;
    const Quotas& quotas = call.quotas;
    const int forStrangers = quotas.codesEachHour - quotas.codesReservedForHolders;
    const bool isReserved = asker.IsProvenHolder();
    const auto lastCounted = LastCounted(call, isReserved ? quotas.codesEachHour : forStrangers, "1");
    if (lastCounted && lastWarning + WarningInterval <= call.now) {
        lastWarning = call.now;
        if (isReserved)
            qWarning("The %d verification codes of the hour are sent: no more are sent until one of them is an hour "
                     "old",
                     quotas.codesEachHour);
        else
            qWarning("The %d verification codes of the hour that strangers may be sent are sent: only proven holders "
                     "on their own devices are sent the %d kept for them",
                     forStrangers, quotas.codesReservedForHolders);
    }
    HourlyQuota::RequireFewer(call, lastCounted, HourlyQuota::Window, BudgetSpent);
}

} // namespace

Asker CodeQuotas::AskerOf(Call& call, const Contact& contact)
{
    Asker asker{.device = call.request.deviceId,
                .account = call.store.IdOfDevice(call.request.deviceId).value_or(0),
                .address = call.clientAddress,
                .prefix = ClientAddress::PrefixOf(call.clientAddress),
                .holder = Contacts::HolderOf(call.store, contact)};
    const Holder& holder = asker.holder;
    asker.isHolder = holder.account != -1 && (asker.device == holder.device ||
                                              (!holder.formerDevice.isEmpty() && asker.device == holder.formerDevice));
    return asker;
}

void CodeQuotas::Require(Call& call, CodePurpose purpose, const Contact& contact, const Asker& asker)
{
    WrongGuesses::Allowed(call, purpose, contact, asker);
    RequireNumberShare(call, contact, asker);
    RequireAskerShare(call, asker);
    RequireBudget(call, asker);
}
