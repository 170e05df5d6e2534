/*
 * Runs the rounds of a bracket for its derived classes, which supply the ties and pair the
 * winners. TryAdvance first lets TryFinish judge the current round; if that round has ended
 * without settling the competition, the next one starts an interval later.
 */
#include "season/competitions/BracketCompetition.h"

#include "engine/base/Lists.h"

namespace {

constexpr int ChampionPlace = 1;
constexpr int RunnerUpPlace = 2;
constexpr int KnockedOutPlace = 3;
constexpr int UndecidedPlace = 10;

const QString& WinnerId(const CompactMatchData& tie)
{
    // Whatever is not a home win goes to the away team, so ask this of an ended tie.
    return tie.IsHomeWin() ? tie.HomeId : tie.AwayId;
}

} // namespace

int BracketCompetition::GetTeamPosition(const QString& teamUniqueId) const
{
    if (!IsFinished || Matches.empty())
        return UndecidedPlace;
    // Rounds are appended as they are made, so the last fixture of a finished bracket is its
    // final.
    const CompactMatchData& decider = *Matches.back();
    if (decider.HomeId != teamUniqueId && decider.AwayId != teamUniqueId)
        return KnockedOutPlace;
    return WinnerId(decider) == teamUniqueId ? ChampionPlace : RunnerUpPlace;
}

bool BracketCompetition::TryFinish()
{
    const Fixtures ties = GetRoundMatches(GetCurrentRound());
    // Eight teams give 4, then 2, then 1 winner, and the single one ends the cup. Once set, the
    // flag stays set.
    IsFinished = IsFinished || (HaveEnded(ties) && GetWinners(ties).size() == 1);
    return IsFinished;
}

bool BracketCompetition::TryAdvance(int leagueTeamCount)
{
    const Fixtures ties = GetRoundMatches(GetCurrentRound());
    if (TryFinish() || !HaveEnded(ties))
        return false;
    StartNextRound(GetWinners(ties), KickOffAfter(ties, leagueTeamCount));
    return true;
}

DateTime BracketCompetition::KickOffAfter(const Fixtures& played, int leagueTeamCount) const
{
    // An empty list has no maximum; TryAdvance has ruled that out through HaveEnded.
    const DateTime latest{std::ranges::max(Map(played, &CompactMatchData::BeginTimeStamp))};
    return latest + TimeSpan::Days(GetIntervalDays(leagueTeamCount));
}

TeamShells BracketCompetition::GetWinners(const Fixtures& ties) const
{
    TeamShells winners = Map(ties, [this](const auto& tie) { return GetTeam(WinnerId(*tie)); });
    std::erase(winners, nullptr);
    return winners;
}
