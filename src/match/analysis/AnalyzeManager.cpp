/*
 * Keeps the user's unplayed fixtures and a row for each, rebuilt together at every calendar update
 * so that one index serves both lists. Opening a row hands its fixture to the basic and the
 * advanced controller. A new league clears the stored analyses.
 */
#include "match/analysis/AnalyzeManager.h"

#include "core/data/DataManager_AnalyzedMatches.h"
#include "engine/base/Lists.h"
#include "match/analysis/AbstractAnalyzeController.h"
#include "season/LeagueEvents.h"

namespace {

/// A new league opens a season, whose fixtures may have the keys of the last one's.
void ForgetLastSeason(std::shared_ptr<Competition> created)
{
    if (created->Type == CompetitionType::League)
        DataManager_AnalyzedMatches::Clear();
}

} // namespace

AnalyzeManager::AnalyzeManager()
{
    Listen(LeagueEvents::OnCalendarUpdated, &AnalyzeManager::Refresh);
    Listen(LeagueEvents::OnCompetitionCreated, ForgetLastSeason);
}

void AnalyzeManager::InitializeData(int row)
{
    if (!HasIndex(_fixtures, row))
        return;
    view.matchCalanderController = view.controllers[row];
    view.analyzePanel = true;
    BasicAnalyzeController::Ins().InitializeData(_fixtures[row]);
    AdvanceAnalyzeController::Ins().InitializeData(_fixtures[row]);
}

void AnalyzeManager::Back()
{
    // The exchange closes the inner panel and tells whether it was open, so one call goes back one
    // level: the screen closes only when no fixture was open.
    if (!std::exchange(view.analyzePanel, false))
        view.panel = false;
}

void AnalyzeManager::Refresh(const SeasonCalendar& season)
{
    _fixtures = Filter(season.GetAllMatches(),
                       [](const ScheduledMatch& match) { return match.IsPlayer() && !match.IsPlayed(); });
    view.controllers = Map(_fixtures, [](const ScheduledMatch& match) { return MatchRowUI::Setup(match, false); });
}
