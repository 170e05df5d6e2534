/*
 * Reduces typed phone numbers and e-mail addresses to one spelling and records which account holds
 * each. The string that Parse returns is the key of the contacts table, and the queries compare it
 * as it stands, so a contact should pass through Parse before any lookup. Ownership and proof live
 * in the table, while the caller's profile holds a copy of the value and a flag that permits a
 * change. Register writes both sides after RequireAvailable has checked them, and the other
 * functions read or adjust one side.
 */
#include "server/contact/Contacts.h"

#include "core/util/Utilities.h"
#include "engine/reflect/EnumParser.h"

namespace {

constexpr qsizetype LongestAddress = 254;

// Yields a pointer to a member, applied as profile.*ValueField(kind), so that reading and writing
// share one choice of field.
auto ValueField(ContactKind kind)
{
    return kind == ContactKind::Phone ? &Profile::phoneNumber : &Profile::email;
}

auto CanChangeField(ContactKind kind)
{
    return kind == ContactKind::Phone ? &Profile::canChangePhoneNumber : &Profile::canChangeEmail;
}

} // namespace

QString Contact::WithLatinDigits(QString text)
{
    // digitValue gives the numeric value of a decimal digit in any script: '۵' gives 5, which is
    // stored as '5'. Characters that are not digits stay as they are.
    for (QChar& character : text) {
        if (character.isDigit())
            character = QChar('0' + character.digitValue());
    }
    return text;
}

Contact Contact::Parse(ContactKind kind, const QString& typed)
{
    const QString value = WithLatinDigits(typed.trimmed()).toLower();
    if (kind == ContactKind::Phone)
        Require(Utilities::IsValidIranianPhoneNumber(value), "شماره تلفن صحیح وارد نشده است");
    else
        Require(value.size() <= LongestAddress && Utilities::IsValidEmail(value), "ایمیل صحیح وارد نشده است");
    return {kind, value};
}

void Contacts::CreateTable(Store& store)
{
    // Both questions must be asked before the script runs, since afterwards both tables exist and
    // a new data folder could not be told from an old one.
    const bool hadContacts = store.HasTable("contacts");
    const bool hadFormerDevices = store.HasTable("former_devices");
    store.ExecuteScript(R"(
        CREATE TABLE IF NOT EXISTS contacts (
            value TEXT PRIMARY KEY,
            kind TEXT NOT NULL,
            account_id INTEGER NOT NULL REFERENCES accounts,
            proven INTEGER NOT NULL DEFAULT 0,
            UNIQUE (account_id, kind));
        CREATE TABLE IF NOT EXISTS former_devices (
            account_id INTEGER PRIMARY KEY REFERENCES accounts,
            device_id TEXT NOT NULL);
    )");
    // A phone number has only ever been registered with a code; an e-mail address never was.
    if (hadContacts && !store.HasColumn("contacts", "proven"))
        store.ExecuteScript(R"(
            ALTER TABLE contacts ADD COLUMN proven INTEGER NOT NULL DEFAULT 0;
            UPDATE contacts SET proven = 1 WHERE kind = 'Phone';
        )");
    // Before this table, the former device was in the account's record alone. A record that does not decode is left
    // out, as its requests are refused.
    if (!hadFormerDevices)
        store.ExecuteScript(R"(
            INSERT INTO former_devices
            SELECT id, json_extract(record, '$.user.lastDeviceId') FROM accounts
            WHERE json_valid(record) AND json_type(record, '$.user.lastDeviceId') = 'text'
                AND json_extract(record, '$.user.lastDeviceId') <> ''
        )");
}

std::optional<std::int64_t> Contacts::OwnerOf(Store& store, const Contact& contact)
{
    // The value is the primary key, so there is at most one row; an empty result means that nobody
    // holds the contact.
    return store.Value<std::int64_t>("SELECT account_id FROM contacts WHERE value = ?", contact.value);
}

Holder Contacts::HolderOf(Store& store, const Contact& contact)
{
    // One row whether it is held or not, so that both take the same steps.
    const auto rows = store.Query<std::int64_t, QString, QString, int>(
        "SELECT IFNULL(contacts.account_id, -1), IFNULL(accounts.device_id, ''), IFNULL(former_devices.device_id, ''), "
        "IFNULL(contacts.proven, 0) "
        "FROM (SELECT ? AS value) AS asked "
        "LEFT JOIN contacts ON contacts.value = asked.value "
        "LEFT JOIN accounts ON accounts.id = contacts.account_id "
        "LEFT JOIN former_devices ON former_devices.account_id = contacts.account_id",
        contact.value);
    // The one-row subquery stands left of the outer joins, so front() exists even for a contact
    // that nobody holds. Its missing columns then arrive as -1, two empty strings and 0.
    const auto& [account, device, formerDevice, isProven] = rows.front();
    return {.account = account, .device = device, .formerDevice = formerDevice, .isProven = isProven != 0};
}

void Contacts::RememberFormerDevice(Call& call, Account& account, const QString& formerDevice)
{
    // The account is the primary key, so a second move replaces the first and only the latest
    // former device is kept.
    call.store.Execute("INSERT OR REPLACE INTO former_devices VALUES (?, ?)", account.id, formerDevice);
}

void Contacts::Prove(Store& store, const Contact& contact)
{
    // Changes no row when nobody holds the contact; it does not create a holder.
    store.Execute("UPDATE contacts SET proven = 1 WHERE value = ?", contact.value);
}

bool Contacts::IsOpen(const Profile& profile, ContactKind kind)
{
    // An empty field is open whatever the flag says, so a first registration needs no call of
    // Open.
    return (profile.*ValueField(kind)).isEmpty() || profile.*CanChangeField(kind);
}

void Contacts::Open(Profile& profile, ContactKind kind)
{
    profile.*CanChangeField(kind) = true;
}

QString Contacts::TakenRefusal(ContactKind kind)
{
    return kind == ContactKind::Phone ? "این شماره تلفن روی اکانت دیگری ثبت شده است."
                                      : "این ایمیل روی اکانت دیگری ثبت شده است.";
}

void Contacts::RequireOpen(Call& call, ContactKind kind)
{
    Require(IsOpen(*call.Caller().profile, kind), "برای تغییر دوباره، ابتدا امکان تغییر را باز کنید.");
}

bool Contacts::IsTakenByAnother(Call& call, const Contact& contact)
{
    // Without an owner, the caller's own id stands in and the comparison is false. For caller 7,
    // no owner gives 7 != 7, not taken, while owner 9 gives taken.
    return OwnerOf(call.store, contact).value_or(call.Caller().id) != call.Caller().id;
}

void Contacts::RequireAvailable(Call& call, const Contact& contact)
{
    RequireOpen(call, contact.kind);
    Require(!IsTakenByAnother(call, contact), TakenRefusal(contact.kind));
}

void Contacts::Register(Call& call, const Contact& contact, bool isProven)
{
    Account& account = call.Caller();
    Profile& profile = *account.profile;
    // A request repeated after it succeeded finds the change closed and the contact already the
    // caller's. It must return here, because RequireAvailable would refuse it for the closed
    // change. An absent owner never equals an id.
    const bool isRepeat = !IsOpen(profile, contact.kind) && OwnerOf(call.store, contact) == account.id;
    if (isRepeat)
        return;

    RequireAvailable(call, contact);
    // Read before the insert below, which deletes the old row and its mark with it. The account is
    // part of the condition, so proof carries over only from the caller's own row.
    const bool wasProven =
        call.store
            .Value<int>("SELECT proven FROM contacts WHERE value = ? AND account_id = ?", contact.value, account.id)
            .value_or(0) != 0;
    call.store.Execute("INSERT OR REPLACE INTO contacts (value, kind, account_id, proven) VALUES (?, ?, ?, ?)",
                       contact.value, EnumName(contact.kind), account.id, std::int64_t{isProven || wasProven});
    profile.*ValueField(contact.kind) = contact.value;
    // Closes the change, so a different value is refused until Open is called again.
    profile.*CanChangeField(contact.kind) = false;
}
