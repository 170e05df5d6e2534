/*
 * Draws a cup's first round at random and pairs the later ones in bracket order. CurrentRound is
 * stamped on each new tie as its MatchIndex, and GetRoundMatches finds a round by that number
 * alone. The base class decides when StartNextRound is called.
 */
#include "season/competitions/KnockoutCompetition.h"

#include "engine/base/Lists.h"
#include "engine/base/Shuffled.h"
#include "engine/reflect/EnumParser.h"
#include "season/calendar/SeasonDates.h"
#include "season/competitions/KnockoutHelper.h"

// Count reads the member Teams, which the base has filled by then; the parameter has already been
// moved from.
KnockoutCompetition::KnockoutCompetition(TeamShells teams, ::CupType cupType, DateTime startTime)
    : BracketCompetition(CompetitionType::Knockout, std::move(teams)), CupType(cupType), InitialTeamCount(Count(Teams))
{
    // PairInOrder would leave an odd team without a tie, so the size is checked before the draw.
    KnockoutHelper::CheckBracketSize(InitialTeamCount);
    KnockoutCompetition::GenerateMatches(startTime);
}

KnockoutCompetition::KnockoutCompetition(TeamShells teams, ::CupType cupType, int currentRound, int initialTeamCount,
                                         Fixtures matches)
    : BracketCompetition(CompetitionType::Knockout, std::move(teams), std::move(matches)),
      CurrentRound(currentRound),
      CupType(cupType),
      InitialTeamCount(initialTeamCount)
{
}

void KnockoutCompetition::GenerateMatches(DateTime startTime)
{
    PairInOrder(Shuffled(Teams), startTime);
}

QString KnockoutCompetition::SubType() const
{
    return EnumName(CupType);
}

Fixtures KnockoutCompetition::GetRoundMatches(int round) const
{
    return Filter(Matches, [&](const auto& match) { return match->MatchIndex == round; });
}

int KnockoutCompetition::GetIntervalDays(int leagueTeamCount) const
{
    return SeasonDates::GetKnockoutIntervalDays(InitialTeamCount, leagueTeamCount);
}

void KnockoutCompetition::StartNextRound(const TeamShells& winners, DateTime kickOff)
{
    // Raised before pairing, or the new ties would be filed under the round just played.
    ++CurrentRound;
    PairInOrder(winners, kickOff);
}

void KnockoutCompetition::PairInOrder(const TeamShells& teams, DateTime kickOff)
{
    // Winners arrive in the order of their ties, so the winner of the first tie meets that of the
    // second. Four teams give the pairs 0-1 and 2-3.
    for (int home = 0; home + 1 < Count(teams); home += 2)
        AddMatch(CurrentRound, *teams[home], *teams[home + 1], kickOff);
}
