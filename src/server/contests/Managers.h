#pragma once

#include "net/records/LeaderboardRecords.h"
#include "server/Call.h"

/// How an account appears in a table, without its score and rank: under its public id, and to itself under its
/// device's. The account is not loaded for it.
LeaderboardResponse ListedManager(Call& call, std::int64_t accountId);
