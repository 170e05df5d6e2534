/*
 * Fills the lists of top scorers and top assist providers through one shared template, each time
 * statistics are requested.
 */
#include "season/stats/ScorersPanels.h"

#include "core/players/PlayersHolder.h"
#include "engine/base/Lists.h"
#include "season/LeagueEvents.h"

namespace {

constexpr int MostRows = 20;

// The two member pointers choose the list and the number to show, so goals and assists share the
// same row limit and ranking.
template <class Leader>
ScorersView Show(const Competition* competition, std::vector<Leader> (Competition::*leaders)() const,
                 int Leader::* total)
{
    ScorersView view;
    if (!competition)
        return view;
    // The order is taken as the competition gives it; nothing is sorted here.
    for (const Leader& leader : (competition->*leaders)()) {
        if (Count(view.rows) == MostRows)
            break;
        const PlayerRecord player = PlayersHolder::FindById(leader.PlayerId);
        // The rank is the row's place, so players with equal totals still get different ranks: 1,
        // 2, 3.
        view.rows.push_back({Count(view.rows) + 1, player->GetPlayerIcon(), player->name_fa,
                             TeamBadge::Of(*competition->GetTeam(leader.TeamUniqueId), *competition), leader.*total});
    }
    return view;
}

} // namespace

GoalScorersPanel::GoalScorersPanel()
{
    Listen(LeagueEvents::OnShowStatsRequested, [this](const std::shared_ptr<Competition>& competition) {
        view = Show(competition.get(), &Competition::GetTopGoalScorers, &GoalScorer::TotalGoals);
    });
}

AssistProvidersPanel::AssistProvidersPanel()
{
    Listen(LeagueEvents::OnShowStatsRequested, [this](const std::shared_ptr<Competition>& competition) {
        view = Show(competition.get(), &Competition::GetTopAssistProviders, &AssistProvider::TotalAssists);
    });
}
