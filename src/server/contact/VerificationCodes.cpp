#include "server/contact/VerificationCodes.h"

#include "core/util/SecureRandom.h"
#include "engine/base/Lists.h"
#include "engine/reflect/EnumParser.h"
#include "server/HourlyQuota.h"
#include "server/contact/CodeQuotas.h"
#include "server/contact/WrongGuesses.h"

#include <QCryptographicHash>
#include <QFile>

#include <span>

namespace {

constexpr int SmallestCode = 100'000;
constexpr int LargestCode = 999'999;
constexpr TimeSpan Lifetime = TimeSpan::Minutes(5);
constexpr int TriesForEachCode = 5;
/// What a code that was never sent has for its digest: no typed code matches it.
const QString NoDigest = "";

/// A code is live until it is used, or until another of its recipient's codes on its device is.
enum CodeState { Live, Used, Ended };

/// One of the codes that a device was sent for a recipient.
struct SentCode {
    std::int64_t id = 0;
    QString digest;
    DateTime sentAt;
    int tries = 0;
    int state = Live;

    bool IsUsable(bool ownsContact) const { return state == Live || (state == Used && ownsContact); }

    /// Whether it may still be typed. A used one may, by the caller who has since been given its recipient.
    bool IsLive(DateTime now, bool ownsContact) const
    {
        return IsUsable(ownsContact) && now < sentAt + Lifetime && tries < TriesForEachCode;
    }
};

/// Newest first.
std::vector<SentCode> SentCodes(Call& call, CodePurpose purpose, const Contact& contact)
{
    const auto rows = call.store.Query<std::int64_t, QString, std::int64_t, int, int>(
        "SELECT id, digest, sent_at, tries, state FROM verification_codes "
        "WHERE device_id = ? AND purpose = ? AND recipient = ? ORDER BY id DESC",
        call.request.deviceId, EnumName(purpose), contact.value);
    std::vector<SentCode> codes;
    for (const auto& [id, digest, sentAt, tries, state] : rows)
        codes.push_back({id, digest, DateTime{sentAt}, tries, state});
    return codes;
}

/// Why none of the codes may be typed, as the newest tells.
[[noreturn]] void RefuseDead(const Call& call, const SentCode& newest, bool ownsContact)
{
    Require(newest.IsUsable(ownsContact), "این کد قبلاً استفاده شده است. کد جدیدی درخواست کنید.");
    Require(call.now < newest.sentAt + Lifetime, "کد تایید منقضی شده است. کد جدیدی درخواست کنید.");
    throw Refusal(
        "تعداد تلاش‌ها بیش از حد مجاز است. کد جدیدی درخواست کنید.");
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

/// Who asks, once the quotas have let a code to the recipient through; refuses when it would be one too many. Nothing
/// is drawn or hashed before, so that a refusal takes the same steps whether a code would be sent or not.
CodeQuotas::Asker Admit(Call& call, CodePurpose purpose, const Contact& contact)
{
    call.store.Execute("DELETE FROM verification_codes WHERE sent_at < ?", (call.now - HourlyQuota::Window).ticks);
    const CodeQuotas::Asker asker = CodeQuotas::AskerOf(call, contact);
    CodeQuotas::Require(call, purpose, contact, asker);
    return asker;
}

/// Counts the code against the quotas.
void Record(Call& call, CodePurpose purpose, const Contact& contact, const CodeQuotas::Asker& asker,
            const QString& digest)
{
    call.store.Execute("INSERT INTO verification_codes (device_id, purpose, recipient, digest, sent_at, address, "
                       "prefix, account_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                       asker.device, EnumName(purpose), contact.value, digest, call.now.ticks, asker.address,
                       asker.prefix, asker.account);
}

} // namespace

void VerificationCodes::CreateTable(Store& store)
{
    // Codes last an hour at most, so a data folder from before they were counted by network, or before their holder
    // was known only when they are counted, starts the table anew.
    if (!store.HasColumn("verification_codes", "prefix") || store.HasColumn("verification_codes", "is_holder"))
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
            account_id INTEGER NOT NULL)
    )");
}

void VerificationCodes::Send(Call& call, CodePurpose purpose, const Contact& contact)
{
    const CodeQuotas::Asker asker = Admit(call, purpose, contact);
    const int code = SecureRandom::NextInt(SmallestCode, LargestCode);
    Record(call, purpose, contact, asker, Digest(call, code));
    WriteToOutbox(call, contact, code);
}

void VerificationCodes::Withhold(Call& call, CodePurpose purpose, const Contact& contact, const QString& answer)
{
    Record(call, purpose, contact, Admit(call, purpose, contact), NoDigest);
    throw CountedRefusal(answer);
}

void VerificationCodes::Redeem(Call& call, CodePurpose purpose, const Contact& contact, const QString& code)
{
    const std::vector<SentCode> sent = SentCodes(call, purpose, contact);
    Require(!sent.empty(), "ابتدا کد تایید را درخواست کنید.");

    // The repeat of a request that succeeded passes with the code that it used.
    const bool ownsContact = call.IsRegistered() && Contacts::OwnerOf(call.store, contact) == call.Caller().id;
    std::vector<SentCode> live;
    std::ranges::copy_if(sent, std::back_inserter(live),
                         [&](const SentCode& each) { return each.IsLive(call.now, ownsContact); });
    if (live.empty())
        RefuseDead(call, sent.front(), ownsContact);

    // Near a ceiling of wrong guesses, a guess is weighed against no more codes than it allows.
    const CodeQuotas::Asker asker = CodeQuotas::AskerOf(call, contact);
    const auto allowed = std::size_t(WrongGuesses::Allowed(call, purpose, contact, asker));
    const std::span<const SentCode> weighed = std::span(live).first(std::min(live.size(), allowed));

    // Messages often arrive out of order, so any code that still lives is taken, and it ends the others.
    const QString typed = Digest(call, Contact::WithLatinDigits(code).toInt());
    const auto match = std::ranges::find(weighed, typed, &SentCode::digest);
    if (match == weighed.end()) {
        for (const SentCode& each : weighed)
            call.store.Execute("UPDATE verification_codes SET tries = tries + 1 WHERE id = ?", each.id);
        WrongGuesses::Count(call, purpose, contact, asker, Count(weighed));
        throw CountedRefusal("کد تایید اشتباه وارد شده است");
    }
    for (const SentCode& each : live)
        call.store.Execute("UPDATE verification_codes SET state = ? WHERE id = ?",
                           std::int64_t{each.id == match->id ? Used : Ended}, each.id);
}
