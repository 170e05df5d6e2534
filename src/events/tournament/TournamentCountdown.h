#pragma once

#include "core/util/Countdown.h"
#include "events/tournament/TournamentDto.h"

BOOST_DEFINE_ENUM_CLASS(TournamentPhase, Upcoming, Running, Ended)

/// Follows an event to its start and then to its end.
class TournamentCountdown {
public:
    /// `show` hears the phase and its text at once, and again every second.
    void Start(const TournamentDto& tournament, std::function<void(TournamentPhase, const QString&)> show);

private:
    Countdown _countdown;
};
