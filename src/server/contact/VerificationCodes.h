#pragma once

#include "server/contact/Contacts.h"

BOOST_DEFINE_ENUM_CLASS(CodePurpose, Register, Recover)

/// The codes with which a user proves that a number or an address is theirs. A code serves one purpose, on the device
/// that asked for it, once, for a short time and a few tries. Any of a device's codes for a recipient that still lives
/// is taken, and using one ends the others.
namespace VerificationCodes {

/// With no SMS or mail gateway, messages are lines of this file in the data folder: time, recipient and code.
inline constexpr char OutboxFile[] = "outbox.txt";

void CreateTable(Store& store);

/// Sends a new code. Refuses when the asker has had his share of that recipient's codes in the last hour, or all
/// askers together have, or the device, the account, the client's address or network has asked for too many, or the
/// hour's budget for all clients is spent, or the asker's guesses at the recipient would reach a ceiling.
void Send(Call& call, CodePurpose purpose, const Contact& contact);

/// Counts the ask as a code sent, sends none, and answers with the refusal: for an ask whose answer tells something
/// of the recipient, as that no account holds it, so that nobody learns it faster than codes are sent. Past a quota,
/// the quota's refusal answers in its place.
[[noreturn]] void Withhold(Call& call, CodePurpose purpose, const Contact& contact, const QString& answer);

/// Uses the code up, or refuses. A wrong guess is counted although the request is refused, so call this before
/// changing anything. Past a ceiling of wrong guesses, the typed code is not weighed. When the caller already owns
/// the contact, the repeat of a request that succeeded passes.
void Redeem(Call& call, CodePurpose purpose, const Contact& contact, const QString& code);

} // namespace VerificationCodes
