#pragma once

#include "server/Call.h"

/// A match as one side saw it.
struct Scoreline {
    int goalsFor = 0;
    int goalsAgainst = 0;
};

/// The computer managers who keep the boards and raids of a small server alive. Each has an account that no device
/// holds. The setting `rivals=off` does without them.
namespace Rivals {

void Prepare(Call& call);
bool AreEnabled();

/// Their accounts, which are made when they are first needed. None while they are turned off.
std::vector<std::int64_t> All(Call& call);

/// What a rival has played in a contest by now, a day's matches at a time. It is the same whenever it is asked, and
/// so is never stored.
std::vector<Scoreline> Matches(std::int64_t rivalId, const QString& contest, DateTime start, DateTime end,
                               DateTime now);

} // namespace Rivals
