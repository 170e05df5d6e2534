#pragma once

#include "server/Call.h"

/// What the game counts by itself and reports, on its own or with a match. Each of these stores it in the caller's
/// account, as far as it can be believed.
namespace Reports {

/// The squad's overall, and the starters' mean.
void StoreOveralls(Call& call, std::pair<int, int> overalls);

/// Takes the account-wide totals. The leaderboard badges stay those that the server has awarded, and the older titles
/// and awards those that it holds.
void StoreGameplay(Call& call, GameplayStruct reported);

/// Takes the progress of the active tasks that have not been claimed today. The claim dates stay the server's own.
void StoreTaskProgress(Call& call, const DailyTask& reported);

} // namespace Reports
