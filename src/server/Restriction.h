#pragma once

#include "server/store/Store.h"

/// The operator's command: the account can change nothing until that day (yyyy-MM-dd, in UTC) begins, so a day in the
/// past lifts a restriction. `accountId` is the id that its owner sees, or its public one. Raises an Error for either
/// argument when it is wrong.
void RestrictAccount(Store& store, const QString& accountId, const QString& until);
