#include "server/contact/Contacts.h"

#include "core/util/Utilities.h"
#include "engine/reflect/EnumParser.h"

namespace {

constexpr qsizetype LongestAddress = 254;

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
    store.ExecuteScript(R"(
        CREATE TABLE IF NOT EXISTS contacts (
            value TEXT PRIMARY KEY,
            kind TEXT NOT NULL,
            account_id INTEGER NOT NULL REFERENCES accounts,
            UNIQUE (account_id, kind))
    )");
}

std::optional<std::int64_t> Contacts::OwnerOf(Store& store, const Contact& contact)
{
    return store.Value<std::int64_t>("SELECT account_id FROM contacts WHERE value = ?", contact.value);
}

bool Contacts::IsOpen(const Profile& profile, ContactKind kind)
{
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
    return OwnerOf(call.store, contact).value_or(call.Caller().id) != call.Caller().id;
}

void Contacts::RequireAvailable(Call& call, const Contact& contact)
{
    RequireOpen(call, contact.kind);
    Require(!IsTakenByAnother(call, contact), TakenRefusal(contact.kind));
}

void Contacts::Register(Call& call, const Contact& contact)
{
    Account& account = call.Caller();
    Profile& profile = *account.profile;
    const bool isRepeat = !IsOpen(profile, contact.kind) && OwnerOf(call.store, contact) == account.id;
    if (isRepeat)
        return;

    RequireAvailable(call, contact);
    call.store.Execute("INSERT OR REPLACE INTO contacts VALUES (?, ?, ?)", contact.value, EnumName(contact.kind),
                       account.id);
    profile.*ValueField(contact.kind) = contact.value;
    profile.*CanChangeField(contact.kind) = false;
}
