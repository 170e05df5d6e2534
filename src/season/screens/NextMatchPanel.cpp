/*
 * Keeps the next fixture's view and the day to be played. Calendar updates renew both, while
 * showing a canvas only redraws the view.
 */
#include "season/screens/NextMatchPanel.h"

#include "season/LeagueEvents.h"
#include "season/flow/SeasonManager.h"
#include "shell/navigation/CanvasManager.h"

NextMatchPanel::NextMatchPanel()
{
    Listen(LeagueEvents::OnCalendarUpdated, &NextMatchPanel::Refresh);
    // The club's name and crest may have changed on another screen.
    Listen(CanvasManager::OnCanvasShown, &NextMatchPanel::Draw);
}

void NextMatchPanel::Refresh()
{
    const SeasonManager& season = SeasonManager::Ins();
    const auto next = season.NextUserMatch();
    // The day is copied, so PlayNextMatch uses the day as it was at the last calendar update.
    _targetDay = next ? std::optional(*season.Calendar.GetDay(next->KickOff())) : std::nullopt;
    Draw();
    // Raised after the day and the view are set, so listeners find both up to date.
    if (_targetDay)
        LeagueEvents::OnMatchDayReady.Raise();
}

void NextMatchPanel::Draw()
{
    const auto next = SeasonManager::Ins().NextUserMatch();
    view = {next.has_value(), next ? MatchRowUI::Setup(*next, false) : MatchRowUI{}};
}

void NextMatchPanel::PlayNextMatch()
{
    if (_targetDay)
        SeasonManager::Ins().PlayMatchDay(*_targetDay);
}
