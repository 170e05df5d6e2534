#include "server/contact/VerificationCodes.h"

#include "core/util/SecureRandom.h"
#include "engine/reflect/EnumParser.h"
#include "server/HourlyQuota.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

constexpr int SmallestCode = 100'000;
constexpr int LargestCode = 999'999;
constexpr TimeSpan Lifetime = TimeSpan::Minutes(5);
constexpr int TriesForEachCode = 5;

/// Limits the guesses at one account, from however many devices they come.
constexpr int CodesForEachRecipient = 3;
/// The messages that one device can have sent to however many recipients.
constexpr int CodesForEachDevice = 5;
/// Many players may share an address behind their carrier, but no client, however many devices and accounts it
/// makes, can run up the gateway's bill beyond this.
constexpr int CodesForEachAddress = 30;

const QString TooManyCodes =
    "تعداد درخواست‌های کد بیش از حد مجاز است. لطفاً %1 دیگر دوباره تلاش کنید.";
const QString TooManyFromAddress =
    "از این شبکه در یک ساعت گذشته کدهای تایید بسیاری درخواست شده است. لطفاً %1 دیگر دوباره تلاش کنید.";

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
    // Codes last an hour at most, so a data folder from before they were counted by address starts the table anew.
    if (!store.Value<int>("SELECT 1 FROM pragma_table_info('verification_codes') WHERE name = 'address'"))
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
            is_used INTEGER NOT NULL DEFAULT 0,
            address TEXT NOT NULL)
    )");
}

void VerificationCodes::Send(Call& call, CodePurpose purpose, const Contact& contact)
{
    call.store.Execute("DELETE FROM verification_codes WHERE sent_at < ?", (call.now - HourlyQuota::Window).ticks);
    const auto count = [&](const char* sql, const QString& key) {
        return call.store.Query<int, std::int64_t>(sql, key).front();
    };
    HourlyQuota::Require(
        call, count("SELECT COUNT(*), MIN(sent_at) FROM verification_codes WHERE recipient = ?", contact.value),
        CodesForEachRecipient, TooManyCodes);
    HourlyQuota::Require(
        call, count("SELECT COUNT(*), MIN(sent_at) FROM verification_codes WHERE device_id = ?", call.request.deviceId),
        CodesForEachDevice, TooManyCodes);
    HourlyQuota::Require(
        call, count("SELECT COUNT(*), MIN(sent_at) FROM verification_codes WHERE address = ?", call.clientAddress),
        CodesForEachAddress, TooManyFromAddress);

    const int code = SecureRandom::NextInt(SmallestCode, LargestCode);
    call.store.Execute("INSERT INTO verification_codes (device_id, purpose, recipient, digest, sent_at, address) "
                       "VALUES (?, ?, ?, ?, ?, ?)",
                       call.request.deviceId, EnumName(purpose), contact.value, Digest(call, code), call.now.ticks,
                       call.clientAddress);
    WriteToOutbox(call, contact, code);
}

void VerificationCodes::Redeem(Call& call, CodePurpose purpose, const Contact& contact, const QString& code)
{
    const auto rows = call.store.Query<std::int64_t, QString, std::int64_t, int, bool>(
        "SELECT id, digest, sent_at, tries, is_used FROM verification_codes "
        "WHERE device_id = ? AND purpose = ? AND recipient = ? ORDER BY id DESC LIMIT 1",
        call.request.deviceId, EnumName(purpose), contact.value);
    Require(!rows.empty(), "ابتدا کد تایید را درخواست کنید.");

    const auto& [id, digest, sentAt, tries, isUsed] = rows.front();
    const bool ownsContact = call.IsRegistered() && Contacts::OwnerOf(call.store, contact) == call.Caller().id;
    Require(!isUsed || ownsContact, "این کد قبلاً استفاده شده است. کد جدیدی درخواست کنید.");
    Require(call.now < DateTime{sentAt} + Lifetime, "کد تایید منقضی شده است. کد جدیدی درخواست کنید.");
    Require(tries < TriesForEachCode,
            "تعداد تلاش‌ها بیش از حد مجاز است. کد جدیدی درخواست کنید.");

    if (Digest(call, Contact::WithLatinDigits(code).toInt()) != digest) {
        call.store.Execute("UPDATE verification_codes SET tries = tries + 1 WHERE id = ?", id);
        throw CountedRefusal("کد تایید اشتباه وارد شده است");
    }
    call.store.Execute("UPDATE verification_codes SET is_used = 1 WHERE id = ?", id);
}
