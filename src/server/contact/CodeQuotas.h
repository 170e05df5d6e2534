#pragma once

#include "server/contact/Contacts.h"
#include "server/contact/VerificationCodes.h"

/// How many verification codes may be sent in an hour: for each asker of a recipient, for all of them, for each
/// device, account, client address and network, and for every client together. The codes are the rows of the
/// verification codes' table, which keeps what these count. Each ask that is answered without a code counts as one.
namespace CodeQuotas {

/// Who asks for a code, as the quotas count them.
struct Asker {
    QString device;
    /// 0 before the device has an account.
    std::int64_t account = 0;
    QString address;
    /// The network: an IPv4 address, or an IPv6 /48.
    QString prefix;
    Holder holder;
    /// The holder asks from his device, or from the one that his account was moved from.
    bool isHolder = false;

    /// A holder on his own device of a recipient that he has proven is counted against his own shares alone: no
    /// client of his address or network, and no flood of strangers, bars him.
    bool IsProvenHolder() const { return isHolder && holder.isProven; }
};

/// Who asks for the recipient's codes in this call. It takes the same steps whether anybody holds it or not.
Asker AskerOf(Call& call, const Contact& contact);

/// Refuses when a code to the recipient now would be one too many for any of them, or when the wrong guesses that
/// the asker's codes could be weighed against are spent.
void Require(Call& call, CodePurpose purpose, const Contact& contact, const Asker& asker);

/// Which rows of a table with the columns recipient, account_id and device_id came from others than the recipient's
/// holder, as his share was counted: codes and guesses that a player asked or made before he held the recipient are
/// his own once he holds it. Its parameters are the recipient, the holder's account and his two devices.
inline constexpr char FromStrangers[] = "recipient = ? AND NOT (account_id = ? OR device_id IN (?, ?))";

} // namespace CodeQuotas
