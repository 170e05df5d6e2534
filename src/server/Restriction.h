#pragma once

#include "server/store/Store.h"

/// The operator's command: the account can change nothing until that day (yyyy-MM-dd, in UTC) begins, so a day in the
/// past lifts a restriction. `accountId` is the public id, which its owner's profile shows. Raises an Error for either
/// argument when it is wrong.
void RestrictAccount(Store& store, const QString& accountId, const QString& until);
