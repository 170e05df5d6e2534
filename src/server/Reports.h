#pragma once

#include "server/Call.h"

/// What the game counts by itself and reports, on its own or with a match. Each of these stores it in the caller's
/// account, as far as it can be believed.
namespace Reports {

/// The squad's overall, and the starters' mean.
void StoreOveralls(Call& call, std::pair<int, int> overalls);

/// Takes the points of the older record. The rest of it stays as the server holds it: the leaderboard badges that it
/// has awarded, and the older totals, titles and awards.
void StoreGameplay(Call& call, GameplayStruct reported);

/// Takes the progress of the active tasks that have not been claimed today. The claim dates stay the server's own.
void StoreTaskProgress(Call& call, const DailyTask& reported);

} // namespace Reports
