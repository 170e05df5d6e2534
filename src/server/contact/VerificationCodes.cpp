#include "server/contact/VerificationCodes.h"

#include "core/util/SecureRandom.h"
#include "engine/reflect/EnumParser.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

constexpr int SmallestCode = 100'000;
constexpr int LargestCode = 999'999;
constexpr TimeSpan Lifetime = TimeSpan::Minutes(5);
constexpr int TriesForEachCode = 5;

/// Limits the guesses at one account, from however many devices they come, and the messages that one device can have
/// sent to however many recipients.
constexpr int CodesInWindow = 5;
constexpr TimeSpan Window = TimeSpan::Hours(1);
/// What all accounts together may have sent in the window, so that new accounts cannot run up the gateway's bill.
constexpr int AllCodesInWindow = 50;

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
    store.ExecuteScript(R"(
        CREATE TABLE IF NOT EXISTS verification_codes (
            id INTEGER PRIMARY KEY,
            device_id TEXT NOT NULL,
            purpose TEXT NOT NULL,
            recipient TEXT NOT NULL,
            digest TEXT NOT NULL,
            sent_at INTEGER NOT NULL,
            tries INTEGER NOT NULL DEFAULT 0,
            is_used INTEGER NOT NULL DEFAULT 0)
    )");
}

void VerificationCodes::Send(Call& call, CodePurpose purpose, const Contact& contact)
{
    call.store.Execute("DELETE FROM verification_codes WHERE sent_at < ?", (call.now - Window).ticks);
    const auto recipientCodes =
        call.store.Value<int>("SELECT COUNT(*) FROM verification_codes WHERE recipient = ?", contact.value);
    const auto senderCodes =
        call.store.Value<int>("SELECT COUNT(*) FROM verification_codes WHERE device_id = ?", call.request.deviceId);
    Require(
        recipientCodes < CodesInWindow && senderCodes < CodesInWindow,
        "تعداد درخواست‌های کد بیش از حد مجاز است. یک ساعت دیگر تلاش کنید.");
    const auto allCodes = call.store.Value<int>("SELECT COUNT(*) FROM verification_codes");
    Require(allCodes < AllCodesInWindow, "ارسال کد تایید در این ساعت ممکن نیست. لطفاً کمی بعد دوباره تلاش کنید.");

    const int code = SecureRandom::NextInt(SmallestCode, LargestCode);
    call.store.Execute("INSERT INTO verification_codes (device_id, purpose, recipient, digest, sent_at) "
                       "VALUES (?, ?, ?, ?, ?)",
                       call.request.deviceId, EnumName(purpose), contact.value, Digest(call, code), call.now.ticks);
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
