#pragma once

#include "server/Call.h"

BOOST_DEFINE_ENUM_CLASS(ContactKind, Phone, Email)

/// A phone number or an e-mail address, in the one spelling under which it is stored.
struct Contact {
    ContactKind kind{};
    QString value;

    /// Users type on Persian and Arabic keyboards too.
    static QString WithLatinDigits(QString text);

    /// Refuses what is no number or address.
    static Contact Parse(ContactKind kind, const QString& typed);
};

/// The account that holds a number or an address, and the devices that count as its own.
struct Holder {
    /// -1 when nobody holds it.
    std::int64_t account = -1;
    QString device;
    /// The device that the account was moved from, if any.
    QString formerDevice;
    /// Whether a code sent to it was typed back: always for a phone number, and for an e-mail address once it has
    /// served a recovery. An e-mail address is registered without a code, so anyone may hold one that is not his.
    bool isProven = false;
};

/// Which account a number or an address belongs to. It is never more than one.
namespace Contacts {

/// The contacts, and the device that each account was last moved from.
void CreateTable(Store& store);

std::optional<std::int64_t> OwnerOf(Store& store, const Contact& contact);

/// Reads the same rows whether anybody holds it or not, so that the time a refusal takes tells nobody which.
Holder HolderOf(Store& store, const Contact& contact);

/// Remembers, beside the account's record, the device that it has been moved from.
void RememberFormerDevice(Call& call, Account& account, const QString& formerDevice);

/// Notes that a code sent to it came back: whoever holds it receives what is sent to it.
void Prove(Store& store, const Contact& contact);

/// Whether the profile has no detail of that kind yet, or another change has been paid for.
bool IsOpen(const Profile& profile, ContactKind kind);
void Open(Profile& profile, ContactKind kind);

/// Refuses unless the caller's profile may take a detail of that kind now.
void RequireOpen(Call& call, ContactKind kind);

/// Whether an account other than the caller's holds it.
bool IsTakenByAnother(Call& call, const Contact& contact);

/// What the user is told when another account holds it.
QString TakenRefusal(ContactKind kind);

/// Refuses unless the caller may register it now.
void RequireAvailable(Call& call, const Contact& contact);

/// Gives it to the caller in place of the former one, and closes the change. It is proven when a code sent to it
/// came back, and stays so when the caller registers it again.
void Register(Call& call, const Contact& contact, bool isProven);

} // namespace Contacts
