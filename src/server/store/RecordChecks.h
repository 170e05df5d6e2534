#pragma once

#include "net/records/GetUserAccountResponseV3.h"

/// What no request of the server writes into an account, so that only damage leaves it there: an import, an older
/// version or a backup restored in part. Each bound is the one that the requests keep as they write the field, so
/// every record that they made passes, and none that the handlers would serve wrongly, or slowly, does.
namespace RecordChecks {

/// The first such value of a record that holds all of its areas, naming its field, as "squad.players[3].uid 7 is
/// also squad.players[1]'s"; empty when there is none.
QString Fault(const GetUserAccountResponseV3& record);

} // namespace RecordChecks
