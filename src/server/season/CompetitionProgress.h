#pragma once

#include "season/competitions/Competition.h"

/// What an upload may do to a competition of the season that the server keeps: end fixtures that had not ended, make
/// the rounds that follow from those as the game makes them, and finish it once it is over. An ended fixture keeps
/// its score and a finished competition stays finished. Each function refuses anything else.
namespace CompetitionProgress {

/// The fixtures that an upload has ended in one competition.
struct Ended {
    /// Those of the user, as they were sent.
    Fixtures user;
    /// The kick-offs of the others, which the headless engine plays.
    std::vector<DateTime> computerKickOffs;
};

/// Plays the results of `sent` into `kept`, which becomes what the game should have sent. The user is known by
/// `userId`, and the rounds that follow are spaced by the clubs of the season's league, `leagueTeamCount`. A fixture
/// that was kept keeps its kick-off, and one of two computer teams ends only with a score that the headless engine can
/// give.
Ended PlayInto(Competition& kept, const Competition& sent, const QString& userId, int leagueTeamCount);

/// A competition that the server has not kept, as a new season makes it: the clubs that its configuration gives beside
/// the user's, and its first rounds with nothing played, dated from the first kick-off that the game sent as the
/// season's league spaces them.
std::shared_ptr<Competition> NewForm(const Competition& sent, const QString& userId, int leagueTeamCount);

} // namespace CompetitionProgress
