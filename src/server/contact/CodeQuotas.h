#pragma once

#include "server/contact/Contacts.h"

/// How many verification codes may be sent in an hour: for each asker of a recipient, for all of them, for each
/// device, account, client address and network, and for every client together. The codes are the rows of the
/// verification codes' table, which keeps what these count.
namespace CodeQuotas {

/// Who asks for a code, as the quotas count them.
struct Asker {
    QString device;
    /// 0 before the device has an account.
    std::int64_t account = 0;
    QString address;
    QString prefix;
    /// The account that holds the recipient asks from its device, or from the one that it was moved from.
    bool isHolder = false;
};

/// Refuses when a code to the recipient now would be one too many for any of them.
Asker Require(Call& call, const Contact& contact);

} // namespace CodeQuotas
