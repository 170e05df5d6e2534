/*
 * Builds a league's double round robin and reads its table back from the fixtures. The constructor
 * for a new league delegates to the one for a stored league and then fills in `Matches` and
 * `TotalRounds`. Standings are not kept anywhere: each call counts them afresh from `Matches`, so
 * they follow the results by themselves.
 */
#include "season/competitions/LeagueCompetition.h"

#include "engine/base/Lists.h"
#include "engine/reflect/EnumParser.h"

namespace {

constexpr int DaysBetweenRounds = 7;

} // namespace

LeagueCompetition::LeagueCompetition(TeamShells teams, ::LeagueType leagueType, DateTime startTime)
    : LeagueCompetition(std::move(teams), leagueType, 0, {})
{
    LeagueCompetition::GenerateMatches(startTime);
}

LeagueCompetition::LeagueCompetition(TeamShells teams, ::LeagueType leagueType, int totalRounds, Fixtures matches)
    : Competition(CompetitionType::League, std::move(teams), std::move(matches)),
      TotalRounds(totalRounds),
      LeagueType(leagueType)
{
}

std::vector<StandingEntry> LeagueCompetition::GetStandings() const
{
    // A shell with the id "BYE" fills a place in the draw but gets no row, so it cannot push a
    // real team down the table.
    return Standings::Table(Filter(Teams, [](const auto& team) { return team->TeamUniqueId != "BYE"; }), Matches);
}

int LeagueCompetition::GetTeamPosition(const QString& teamUniqueId) const
{
    const std::vector<StandingEntry> table = GetStandings();
    const auto* row = FindIf(table, [&](const auto& entry) { return entry.Team->TeamUniqueId == teamUniqueId; });
    // `row` points into `table`, so the distance from its start is the zero-based place; the
    // leader gets 1.
    return row ? static_cast<int>(row - table.data()) + 1 : -1;
}

/// The circle method: the first team stays where it is while the others turn past it.
void LeagueCompetition::GenerateMatches(DateTime startTime)
{
    if (Count(Teams) < 2)
        throw Error("A league needs at least two teams");
    TeamShells circle = Teams;
    if (Count(circle) % 2 != 0)
        circle.push_back(nullptr); // Whoever meets the bye rests.
    const int size = Count(circle);

    Matches.clear();
    // Four teams make 6 rounds; five are filled up to six and make 10. The second half repeats the
    // pairs of the first, as the turning part of the circle is back where it began after size - 1
    // turns.
    TotalRounds = 2 * (size - 1);
    for (int round = 0; round < TotalRounds; ++round) {
        const DateTime kickOff = startTime + TimeSpan::Days(DaysBetweenRounds * round);
        const bool isReturnLeg = round >= size - 1;
        for (int pair = 0; pair < size / 2; ++pair) {
            // Pair 0 takes places 0 and 1, and pair p takes p + 1 and size - p. With six places
            // that is 0-1, 2-5 and 3-4.
            auto home = circle[pair == 0 ? 0 : pair + 1];
            auto away = circle[pair == 0 ? 1 : size - pair];
            // The first team never moves, so its venue has to alternate by round; the other pairs
            // alternate by their place in the circle. The return leg turns the result round, which
            // gives each pair one match at either ground.
            const bool isOddTurn = (pair == 0 ? round % (size - 1) : pair) % 2 != 0;
            if (isOddTurn != isReturnLeg)
                std::swap(home, away);
            if (home && away)
                AddMatch(round, *home, *away, kickOff);
        }
        std::rotate(circle.begin() + 1, circle.begin() + 2, circle.end());
    }
}

bool LeagueCompetition::TryFinish()
{
    IsFinished = IsFinished || HaveEnded(Matches);
    return IsFinished;
}

QString LeagueCompetition::SubType() const
{
    return EnumName(LeagueType);
}
