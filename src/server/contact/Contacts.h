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

/// Which account a number or an address belongs to. It is never more than one.
namespace Contacts {

void CreateTable(Store& store);

std::optional<std::int64_t> OwnerOf(Store& store, const Contact& contact);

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

/// Gives it to the caller in place of the former one, and closes the change.
void Register(Call& call, const Contact& contact);

} // namespace Contacts
