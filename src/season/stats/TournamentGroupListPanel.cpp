/*
 * Builds one table for each group of a tournament and keeps the user's own group apart, each time
 * statistics are requested.
 */
#include "season/stats/TournamentGroupListPanel.h"

#include "season/LeagueEvents.h"
#include "season/competitions/TournamentHelper.h"

TournamentGroupListPanel::TournamentGroupListPanel()
{
    Listen(LeagueEvents::OnShowStatsRequested, &TournamentGroupListPanel::Refresh);
}

void TournamentGroupListPanel::Refresh(const std::shared_ptr<Competition>& competition)
{
    // Any other kind, or null, leaves the groups shown last in place.
    if (const auto tournament = std::dynamic_pointer_cast<TournamentCompetition>(competition))
        DrawGroups(*tournament);
}

void TournamentGroupListPanel::DrawGroups(const TournamentCompetition& tournament)
{
    // Groups are appended below, so without this reset a second request would list them twice.
    view = {};
    for (int index = 0; index < tournament.GroupConfig.NumberOfGroups; ++index) {
        const TournamentGroupSummaryUI group{TournamentHelper::GetGroupName(index),
                                             StandingRowUI::Setup(tournament.GetGroupStandings(index), tournament)};
        view.groups.push_back(group);
        // Checked on the finished rows, whose badges already know which team is the user's.
        if (std::ranges::any_of(group.rows, [](const StandingRowUI& row) { return row.team.isPlayer; }))
            view.userGroup = group;
    }
}
