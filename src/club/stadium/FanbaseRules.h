#pragma once

#include "core/model/Career.h"

/// How many fans a career has won.
namespace FanbaseRules {

inline constexpr int MinFanbase = 500;
inline constexpr int MaxFanbase = 120'000;

int Fanbase(const UserCareerStats& career);

/// The fans that taking part in a competition brings, once. 0 for an unknown id.
int GetPoints(CompetitionType type, const QString& competitionId);

/// The fans who want to see each home match.
float Attendance(int fanbase);

} // namespace FanbaseRules
