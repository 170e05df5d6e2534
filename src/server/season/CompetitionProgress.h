#pragma once

#include "season/competitions/Competition.h"

/// What an upload may do to a competition of the season that the server keeps: end fixtures that had not ended, make
/// the rounds that follow from those as the game makes them, and finish it once it is over. An ended fixture keeps
/// its score and a finished competition stays finished. Each function refuses anything else.
namespace CompetitionProgress {

/// Plays the results of `sent` into `kept`, which becomes what the game should have sent. Returns the fixtures of the
/// user, who is known by `userId`, that `sent` has ended, as they were sent.
Fixtures PlayInto(Competition& kept, const Competition& sent, const QString& userId);

/// A competition that the server has not kept, as a new season makes it: the clubs that its configuration gives beside
/// the user's, and its first rounds with nothing played.
std::shared_ptr<Competition> NewForm(const Competition& sent, const QString& userId);

} // namespace CompetitionProgress
