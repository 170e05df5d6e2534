#include "server/contact/VerificationCodes.h"

#include "core/util/SecureRandom.h"
#include "engine/reflect/EnumParser.h"
#include "server/ClientAddress.h"
#include "server/HourlyQuota.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

constexpr int SmallestCode = 100'000;
constexpr int LargestCode = 999'999;
constexpr TimeSpan Lifetime = TimeSpan::Minutes(5);
constexpr int TriesForEachCode = 5;
/// A spent budget is told to the log once in this time, however many are refused.
constexpr TimeSpan WarningInterval = TimeSpan::Minutes(1);

/// A code is live until it is used, or until another of its recipient's codes on its device is.
enum CodeState { Live, Used, Ended };

const QString TooManyCodes =
    "تعداد درخواست‌های کد بیش از حد مجاز است. لطفاً %1 دیگر دوباره تلاش کنید.";
const QString TooManyFromAddress =
    "از این شبکه در یک ساعت گذشته کدهای تایید بسیاری درخواست شده است. لطفاً %1 دیگر دوباره تلاش کنید.";
const QString BudgetSpent = "ارسال کد تایید در این ساعت به سقف خود رسیده است. لطفاً %1 دیگر دوباره تلاش کنید.";

/// Who asks for a code, as its quotas count them.
struct Asker {
    QString device;
    /// 0 before the device has an account.
    std::int64_t account = 0;
    QString address;
    QString prefix;
    /// The account that holds the recipient asks from its device, or from the one that it was moved from.
    bool isHolder = false;
};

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

QString Digest(const Call& call, int code)
{
    const QByteArray text = call.request.deviceId.toUtf8() + ':' + QByteArray::number(code);
    return QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex();
}

void WriteToOutbox(const Call& call, const Contact& contact, int code)
{
    constexpr auto OwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
    const QStringList fields{call.now.ToIso(), contact.value, QString::number(code)};
    QFile outbox(call.store.DataFolder() + '/' + VerificationCodes::OutboxFile);
    if (!outbox.open(QIODevice::Append, OwnerOnly) || outbox.write(fields.join('\t').toUtf8() + '\n') < 0 ||
        !outbox.flush())
        throw Error("Cannot write the outbox: " + outbox.errorString());
}

} // namespace

void VerificationCodes::CreateTable(Store& store)
{
    // Codes last an hour at most, so a data folder from before they were counted by network starts the table anew.
    if (!store.Value<int>("SELECT 1 FROM pragma_table_info('verification_codes') WHERE name = 'prefix'"))
        store.ExecuteScript("DROP TABLE IF EXISTS verification_codes");
    store.ExecuteScript(R"(
        CREATE TABLE IF NOT EXISTS verification_codes (
            id INTEGER PRIMARY KEY,
            device_id TEXT NOT NULL,
            purpose TEXT NOT NULL,
            recipient TEXT NOT NULL,
            digest TEXT NOT NULL,
            sent_at INTEGER NOT NULL,
            tries INTEGER NOT NULL DEFAULT 0,
            state INTEGER NOT NULL DEFAULT 0,
            address TEXT NOT NULL,
            prefix TEXT NOT NULL,
            account_id INTEGER NOT NULL,
            is_holder INTEGER NOT NULL)
    )");
}

void VerificationCodes::Send(Call& call, CodePurpose purpose, const Contact& contact)
{
    call.store.Execute("DELETE FROM verification_codes WHERE sent_at < ?", (call.now - HourlyQuota::Window).ticks);
    const Asker asker = AskerOf(call, contact);
    RequireNumberShare(call, contact, asker);
    RequireAskerShare(call, asker);
    RequireBudget(call);

    const int code = SecureRandom::NextInt(SmallestCode, LargestCode);
    call.store.Execute("INSERT INTO verification_codes (device_id, purpose, recipient, digest, sent_at, address, "
                       "prefix, account_id, is_holder) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       asker.device, EnumName(purpose), contact.value, Digest(call, code), call.now.ticks,
                       asker.address, asker.prefix, asker.account, std::int64_t{asker.isHolder});
    WriteToOutbox(call, contact, code);
}

void VerificationCodes::Redeem(Call& call, CodePurpose purpose, const Contact& contact, const QString& code)
{
    using Row = std::tuple<std::int64_t, QString, std::int64_t, int, int>;
    const std::vector<Row> rows = call.store.Query<std::int64_t, QString, std::int64_t, int, int>(
        "SELECT id, digest, sent_at, tries, state FROM verification_codes "
        "WHERE device_id = ? AND purpose = ? AND recipient = ? ORDER BY id DESC",
        call.request.deviceId, EnumName(purpose), contact.value);
    Require(!rows.empty(), "ابتدا کد تایید را درخواست کنید.");

    // The repeat of a request that succeeded passes with the code that it used.
    const bool ownsContact = call.IsRegistered() && Contacts::OwnerOf(call.store, contact) == call.Caller().id;
    const auto isUsable = [&](int state) { return state == Live || (state == Used && ownsContact); };
    const auto isLive = [&](const Row& row) {
        const auto& [id, digest, sentAt, tries, state] = row;
        return isUsable(state) && call.now < DateTime{sentAt} + Lifetime && tries < TriesForEachCode;
    };
    std::vector<Row> live;
    std::ranges::copy_if(rows, std::back_inserter(live), isLive);
    if (live.empty()) {
        const auto& [id, digest, sentAt, tries, state] = rows.front();
        Require(isUsable(state), "این کد قبلاً استفاده شده است. کد جدیدی درخواست کنید.");
        Require(call.now < DateTime{sentAt} + Lifetime, "کد تایید منقضی شده است. کد جدیدی درخواست کنید.");
        throw Refusal(
            "تعداد تلاش‌ها بیش از حد مجاز است. کد جدیدی درخواست کنید.");
    }

    // Messages often arrive out of order, so any code that still lives is taken, and it ends the others.
    const QString typed = Digest(call, Contact::WithLatinDigits(code).toInt());
    const auto match = std::ranges::find(live, typed, [](const Row& row) { return std::get<1>(row); });
    if (match == live.end()) {
        for (const Row& row : live)
            call.store.Execute("UPDATE verification_codes SET tries = tries + 1 WHERE id = ?", std::get<0>(row));
        throw CountedRefusal("کد تایید اشتباه وارد شده است");
    }
    for (const Row& row : live)
        call.store.Execute("UPDATE verification_codes SET state = ? WHERE id = ?",
                           std::int64_t{row == *match ? Used : Ended}, std::get<0>(row));
}
