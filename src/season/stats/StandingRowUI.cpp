/*
 * Turns standings into display rows, for league tables and tournament groups alike.
 */
#include "season/stats/StandingRowUI.h"

#include "engine/base/Lists.h"

std::vector<StandingRowUI> StandingRowUI::Setup(const std::vector<StandingEntry>& table, const Competition& competition)
{
    std::vector<StandingRowUI> rows;
    for (const auto& [team, stats] : table) {
        // The rank comes from the rows already added, so the table must arrive sorted, best team
        // first. The promotion colour stays empty for the league panel to fill in.
        rows.push_back({.rank = Count(rows) + 1,
                        .team = TeamBadge::Of(*team, competition),
                        .totalGame = stats.TotalMatch(),
                        .won = stats.Win,
                        .lost = stats.Lose,
                        .draw = stats.Draw,
                        .goalsFor = stats.GoalScored,
                        .goalsAgainst = stats.GoalConceded,
                        .goalDifference = stats.GoalDifference(),
                        .score = stats.Points()});
    }
    return rows;
}
