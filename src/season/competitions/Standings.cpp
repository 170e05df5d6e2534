/*
 * Turns fixtures into tables. Table counts each team's totals over the whole list and hands the
 * rows to Ranked, so a team without an ended fixture still gets a row of zeros.
 */
#include "season/competitions/Standings.h"

#include "engine/base/Lists.h"

TeamStats Standings::Totals(const QString& teamUniqueId, const Fixtures& matches)
{
    TeamStats stats;
    for (const auto& match : matches) {
        const bool isHome = match->HomeId == teamUniqueId;
        if (!match->IsEnded || (!isHome && match->AwayId != teamUniqueId))
            continue;
        const int scored = isHome ? match->HomeGoal : match->AwayGoal;
        const int conceded = isHome ? match->AwayGoal : match->HomeGoal;
        stats.GoalScored += scored;
        stats.GoalConceded += conceded;
        // A comparison adds 1 or 0, and exactly one of the three holds for a match.
        stats.Win += scored > conceded;
        stats.Lose += scored < conceded;
        stats.Draw += scored == conceded;
    }
    return stats;
}

std::vector<StandingEntry> Standings::Ranked(std::vector<StandingEntry> entries)
{
    return SortedBy(std::move(entries), [](const StandingEntry& entry) {
        // The values are negated because the sort is ascending: with 10 points each, a goal
        // difference of 3 gives (-10, -3) and stands before (-10, -1).
        return std::tuple(-entry.Stats.Points(), -entry.Stats.GoalDifference(), -entry.Stats.GoalScored);
    });
}

std::vector<StandingEntry> Standings::Table(const TeamShells& teams, const Fixtures& matches)
{
    return Ranked(
        Map(teams, [&](const auto& team) { return StandingEntry{team, Totals(team->TeamUniqueId, matches)}; }));
}
