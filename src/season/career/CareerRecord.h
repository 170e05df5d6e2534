#pragma once

#include "core/model/Career.h"
#include "season/competitions/Competition.h"

/// How a career record counts a match and a finished competition. The game keeps the user's record by this, and the
/// server its own from what it books. The user's team is the one whose unique id is `userId`.
namespace CareerRecord {

/// The line of that competition, made empty when there is none.
CompetitionStatEntry& GetOrCreateEntry(UserCareerStats& career, const QString& competitionId, CompetitionType type);

/// Counts an ended fixture of the user, and ignores any other.
void AddMatch(UserCareerStats& career, const Competition& competition, const CompactMatchData& fixture,
              const QString& userId);

/// The individual awards of a finished competition that went to the user.
struct Awards {
    bool topScorer = false;
    bool topAssist = false;
};

/// Counts the title, the awards and the unlock that the user has earned in a finished competition; nothing for one
/// that is running, or that the user is not in.
Awards AddHonors(UserCareerStats& career, const Competition& competition, const QString& userId);

} // namespace CareerRecord
