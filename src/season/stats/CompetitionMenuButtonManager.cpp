/*
 * Keeps the menu of active competitions and tells the statistics panels which one to show. Loading
 * a season or changing the calendar rebuilds the items, and both that and a pick end in Select,
 * which raises OnShowStatsRequested.
 */
#include "season/stats/CompetitionMenuButtonManager.h"

#include "engine/base/Lists.h"
#include "season/LeagueEvents.h"
#include "season/reference/CompetitionLogoHolder.h"
#include "season/reference/LeagueNameHelper.h"
#include "season/store/DataManager_League.h"

CompetitionMenuButtonManager::CompetitionMenuButtonManager()
{
    Listen(LeagueEvents::OnSeasonLoaded, &CompetitionMenuButtonManager::Refresh);
    Listen(LeagueEvents::OnCalendarUpdated, &CompetitionMenuButtonManager::Refresh);
}

void CompetitionMenuButtonManager::Refresh()
{
    view.items = Map(DataManager_League::ActiveCompetitions(), [](const auto& competition) {
        const QString subType = competition->SubType();
        return CompetitionMenuButtonItem{competition->Id, LeagueNameHelper::Get(competition->Type, subType),
                                         CompetitionLogoHolder::Get(competition->Type, subType)};
    });
    // Selecting the same id again still raises the event, which is how the panels get redrawn
    // after a change.
    Select(view.current);
}

void CompetitionMenuButtonManager::Select(const QString& competitionId)
{
    const Competitions active = DataManager_League::ActiveCompetitions();
    // The result points into the local list, so that list has to outlive its use.
    const auto* found = FindBy(active, &Competition::Id, competitionId);
    const auto competition = found ? *found : active.empty() ? nullptr : active.front();
    view.current = competition ? competition->Id : "";
    // With nothing active this passes null, which every listener has to accept.
    LeagueEvents::OnShowStatsRequested.Raise(competition);
}
