/*
 * Ties email addresses and phone numbers to the caller's account, and sells the reopening of a
 * contact for change. An email address is registered on request, while a phone number takes two
 * requests: one sends a code, the next redeems it and registers the number. Reopening is paid in
 * gems.
 */
#include "server/handlers/Handlers.h"

#include "core/config/GameValues.h"
#include "net/records/CodeProof.h"
#include "server/Wallet.h"
#include "server/contact/VerificationCodes.h"
#include "server/contact/WrongGuesses.h"

namespace {

// Runs at start, so that the tables stand before a request reads or writes them.
void Prepare(Call& call)
{
    Contacts::CreateTable(call.store);
    VerificationCodes::CreateTable(call.store);
    WrongGuesses::CreateTable(call.store);
}

/// That another account holds it is told no faster than codes are sent, as recovery tells that none does.
void RequireAvailable(Call& call, const Contact& contact)
{
    Contacts::RequireOpen(call, contact.kind);
    if (Contacts::IsTakenByAnother(call, contact))
        VerificationCodes::Withhold(call, CodePurpose::Register, contact, Contacts::TakenRefusal(contact.kind));
}

QString ChangeEmailAddress(Call& call)
{
    const Contact email = Contact::Parse(ContactKind::Email, call.Payload<QString>());
    if (Contacts::IsTakenByAnother(call, email))
        RequireAvailable(call, email);
    Contacts::Register(call, email, false);
    return Done;
}

// Availability is settled before the code is sent, so a number that another account holds takes
// the path of Withhold first.
QString SendPhoneCode(Call& call)
{
    const Contact phone = Contact::Parse(ContactKind::Phone, call.Payload<QString>());
    RequireAvailable(call, phone);
    VerificationCodes::Send(call, CodePurpose::Register, phone);
    return Done;
}

// The code is redeemed under the same purpose and the same parsed form of the number with which it
// was sent. Registration comes after it, as the number counts as proven only then.
QString VerifyPhone(Call& call)
{
    const auto [number, code] = call.Payload<CodeProof>().value;
    const Contact phone = Contact::Parse(ContactKind::Phone, number);
    VerificationCodes::Redeem(call, CodePurpose::Register, phone, code);
    Contacts::Register(call, phone, true);
    return Done;
}

/// A change that is open already costs nothing.
template <ContactKind Kind>
QString OpenChange(Call& call)
{
    // Kind is a template argument so that each instance has the plain handler signature that the
    // table takes. A repeat finds the contact open and gets the wallet back uncharged.
    Account& account = call.Caller();
    if (!Contacts::IsOpen(*account.profile, Kind)) {
        Wallet::Charge(account, ResourceType::Gem, GameValues::Get().reOpenChangeProfileDataCost);
        Contacts::Open(*account.profile, Kind);
    }
    return Wallet::Reply(account);
}

} // namespace

void AddContactHandlers(HandlerTable& table)
{
    table.Listen(table.OnStart, Prepare);
    table.Listen(table.OnAccountMoved, Contacts::RememberFormerDevice);
    table.Add("RequestToChangeEmail", ChangeEmailAddress);
    table.Add("RequestToSendSMS", SendPhoneCode);
    table.Add("RequestToVerifyPhoneNumber", VerifyPhone);
    table.Add("RequestToOpenChangeEmail", OpenChange<ContactKind::Email>);
    table.Add("RequestToOpenChangePhoneNumber", OpenChange<ContactKind::Phone>);
}
