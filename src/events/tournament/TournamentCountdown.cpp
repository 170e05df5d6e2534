/*
 * Chains two waits on one Countdown, first to the start and then to the end, and gives each its
 * phase and text.
 */
#include "events/tournament/TournamentCountdown.h"

#include "core/util/Utilities.h"

void TournamentCountdown::Start(const TournamentDto& tournament,
                                std::function<void(TournamentPhase, const QString&)> show)
{
    const auto upcoming = [show](double seconds) {
        show(TournamentPhase::Upcoming, "شروع تورنومنت در " + Utilities::ConvertTimeToDay_Semi(seconds));
    };
    const auto running = [show](double seconds) {
        show(TournamentPhase::Running, "پایان تورنومنت در " + Utilities::ConvertTimeToDay_Semi(seconds));
    };
    const auto ended = [show] { show(TournamentPhase::Ended, "تورنومنت پایان یافت"); };

    // With a start of 500 and an end of 300 the first wait is until 300, so Upcoming cannot
    // outlast the event.
    const std::int64_t end = tournament.expireDate;
    _countdown.Start(std::min(tournament.startDate, end), upcoming,
                     [this, end, running, ended] { _countdown.Start(end, running, ended); });
}
