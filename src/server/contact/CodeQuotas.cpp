#include "server/contact/CodeQuotas.h"

#include "server/ClientAddress.h"
#include "server/HourlyQuota.h"

namespace {

using CodeQuotas::Asker;

/// A spent budget is told to the log once in this time, however many are refused.
constexpr TimeSpan WarningInterval = TimeSpan::Minutes(1);

const QString TooManyCodes =
    "تعداد درخواست‌های کد بیش از حد مجاز است. لطفاً %1 دیگر دوباره تلاش کنید.";
const QString TooManyFromAddress =
    "از این شبکه در یک ساعت گذشته کدهای تایید بسیاری درخواست شده است. لطفاً %1 دیگر دوباره تلاش کنید.";
const QString BudgetSpent = "ارسال کد تایید در این ساعت به سقف خود رسیده است. لطفاً %1 دیگر دوباره تلاش کنید.";

Asker AskerOf(Call& call, const Contact& contact)
{
    Asker asker{.device = call.request.deviceId,
                .address = call.clientAddress,
                .prefix = ClientAddress::PrefixOf(call.clientAddress)};
    if (call.IsRegistered())
        asker.account = call.Caller().id;
    if (const auto holder = Contacts::OwnerOf(call.store, contact)) {
        const Account& account = call.AccountById(*holder);
        asker.isHolder = account.deviceId == asker.device || account.user->lastDeviceId == asker.device;
    }
    return asker;
}

/// The codes of the last hour that match the condition.
template <class... Keys>
HourlyQuota::Events Counted(Call& call, const char* condition, const Keys&... keys)
{
    const std::string sql = std::string("SELECT COUNT(*), MIN(sent_at) FROM verification_codes WHERE ") + condition;
    return call.store.Query<int, std::int64_t>(sql.c_str(), keys...).front();
}

/// The holder has a share of his own, which no stranger touches. Each other asker has a share from his address and one
/// from his device, and all of them together a bounded total, so that a stranger with a few networks uses up his own.
void RequireNumberShare(Call& call, const Contact& contact, const Asker& asker)
{
    const Quotas& quotas = call.quotas;
    if (asker.isHolder) {
        HourlyQuota::Require(call, Counted(call, "recipient = ? AND is_holder", contact.value),
                             quotas.codesForEachNumber, TooManyCodes);
        return;
    }
    HourlyQuota::Require(call,
                         Counted(call, "recipient = ? AND NOT is_holder AND address = ?", contact.value, asker.address),
                         quotas.codesForEachNumber, TooManyCodes);
    HourlyQuota::Require(
        call, Counted(call, "recipient = ? AND NOT is_holder AND device_id = ?", contact.value, asker.device),
        quotas.codesForEachNumber, TooManyCodes);
    HourlyQuota::Require(call, Counted(call, "recipient = ? AND NOT is_holder", contact.value),
                         quotas.codesForEachNumberInAll, TooManyCodes);
}

void RequireAskerShare(Call& call, const Asker& asker)
{
    const Quotas& quotas = call.quotas;
    HourlyQuota::Require(call, Counted(call, "device_id = ?", asker.device), quotas.codesForEachDevice, TooManyCodes);
    if (asker.account != 0)
        HourlyQuota::Require(call, Counted(call, "account_id = ?", asker.account), quotas.codesForEachAccount,
                             TooManyCodes);
    HourlyQuota::Require(call, Counted(call, "address = ?", asker.address), quotas.codesForEachAddress,
                         TooManyFromAddress);
    HourlyQuota::Require(call, Counted(call, "prefix = ?", asker.prefix), quotas.codesForEachPrefix,
                         TooManyFromAddress);
}

/// Whoever asks, the gateway sends no more than the budget in an hour.
void RequireBudget(Call& call)
{
    static DateTime lastWarning;
    const HourlyQuota::Events events = Counted(call, "1");
    if (std::get<0>(events) >= call.quotas.codesEachHour && lastWarning + WarningInterval <= call.now) {
        lastWarning = call.now;
        qWarning("The %d verification codes of the hour are sent: no more are sent until one of them is an hour old",
                 call.quotas.codesEachHour);
    }
    HourlyQuota::Require(call, events, call.quotas.codesEachHour, BudgetSpent);
}

} // namespace

Asker CodeQuotas::Require(Call& call, const Contact& contact)
{
    const Asker asker = AskerOf(call, contact);
    RequireNumberShare(call, contact, asker);
    RequireAskerShare(call, asker);
    RequireBudget(call);
    return asker;
}
