/*
 * Sets one flag for the kind of the competition on show, each time statistics are requested.
 */
#include "season/stats/CompetitionDataPanel.h"

#include "season/LeagueEvents.h"

CompetitionDataPanel::CompetitionDataPanel()
{
    Listen(LeagueEvents::OnShowStatsRequested, &CompetitionDataPanel::Refresh);
}

void CompetitionDataPanel::Refresh(const std::shared_ptr<Competition>& competition)
{
    // A null competition matches no kind, so all three flags end up false.
    const auto is = [&](CompetitionType type) { return competition && competition->Type == type; };
    view = {.league = is(CompetitionType::League),
            .knockout = is(CompetitionType::Knockout),
            .tournament = is(CompetitionType::Tournament)};
}
