/*
 * Fills in the name, logo and trophy of the competition on show, looked up by its type and subtype
 * each time statistics are requested.
 */
#include "season/stats/CompetitionTitlesHandler.h"

#include "season/LeagueEvents.h"
#include "season/reference/CompetitionLogoHolder.h"
#include "season/reference/LeagueNameHelper.h"

CompetitionTitlesHandler::CompetitionTitlesHandler()
{
    Listen(LeagueEvents::OnShowStatsRequested, &CompetitionTitlesHandler::Show);
}

void CompetitionTitlesHandler::Show(const std::shared_ptr<Competition>& competition)
{
    // Without a competition there is nothing to look up, and the titles shown last stay.
    if (!competition)
        return;
    const QString subType = competition->SubType();
    view = {.competitionData = LeagueNameHelper::Get(competition->Type, subType),
            .logo = CompetitionLogoHolder::Get(competition->Type, subType),
            .trophyIcon = CompetitionLogoHolder::GetTrophy(competition->Type, subType)};
}
