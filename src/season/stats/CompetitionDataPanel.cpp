#include "season/stats/CompetitionDataPanel.h"

#include "season/LeagueEvents.h"
#include "season/reference/CompetitionLogoHolder.h"
#include "season/reference/LeagueNameHelper.h"

CompetitionDataPanel::CompetitionDataPanel()
{
    Listen(LeagueEvents::OnShowStatsRequested, &CompetitionDataPanel::Refresh);
}

void CompetitionDataPanel::Refresh(const std::shared_ptr<Competition>& competition)
{
    if (!competition) {
        view = {};
        return;
    }
    const CompetitionType type = competition->Type;
    view = {.league = type == CompetitionType::League,
            .knockout = type == CompetitionType::Knockout,
            .tournament = type == CompetitionType::Tournament,
            .title = LeagueNameHelper::Get(type, competition->SubType()),
            .logo = CompetitionLogoHolder::Get(type, competition->SubType()),
            .trophyIcon = CompetitionLogoHolder::GetTrophy(type, competition->SubType())};
}
