#pragma once

#include "core/model/CompetitionEnums.h"
#include "engine/base/Event.h"

#include <memory>

class Competition;
class SeasonCalendar;

/// What the season's flow, its store and its screens tell each other.
struct LeagueEvents {
    static inline Event<LeagueType> OnSelectLeague;

    /// True when at least one competition is active.
    static inline Event<bool> OnSeasonLoaded;

    static inline Event<const SeasonCalendar&> OnCalendarUpdated;
    static inline Event<> OnMatchDayReady;
    static inline Event<std::shared_ptr<Competition>> OnCompetitionCreated;
    static inline Event<std::shared_ptr<Competition>> OnCompetitionUpdated;

    /// The user has left the result of a match. Null when no competition ended on that day.
    static inline Event<std::shared_ptr<Competition>> OnCompetitionFinished;

    static inline Event<> OnCompetitionsChanged;
    static inline Event<std::shared_ptr<Competition>> OnShowStatsRequested;
};
