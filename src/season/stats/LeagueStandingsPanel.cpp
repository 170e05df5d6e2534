/*
 * Shows the table of a league and marks the places that lead to a tournament. Refresh builds the
 * rows first, because MarkPromotions then colours them in place and collects the legend.
 */
#include "season/stats/LeagueStandingsPanel.h"

#include "engine/base/Lists.h"
#include "engine/reflect/EnumParser.h"
#include "season/LeagueEvents.h"
#include "season/competitions/LeagueCompetition.h"
#include "season/competitions/TournamentHelper.h"
#include "season/reference/LeagueNameHelper.h"
#include "season/reference/TeamDataHolder.h"

LeagueStandingsPanel::LeagueStandingsPanel()
{
    Listen(LeagueEvents::OnShowStatsRequested, &LeagueStandingsPanel::Refresh);
}

void LeagueStandingsPanel::Refresh(const std::shared_ptr<Competition>& competition)
{
    // The cast gives null for a null competition as well as for another kind, and either leaves
    // the view untouched.
    const auto league = std::dynamic_pointer_cast<LeagueCompetition>(competition);
    if (!league)
        return;
    // Positions count from 1 and rows from 0, so position 3 is row 2. The legend is not named here
    // and so starts empty.
    view = {.rows = StandingRowUI::Setup(league->GetStandings(), *league), .userRow = league->GetUserPosition() - 1};
    MarkPromotions(TeamDataHolder::LoadLeagueData(league->LeagueType).PromotTournament);
}

void LeagueStandingsPanel::MarkPromotions(const std::vector<QString>& tournamentByPlace)
{
    // The list of places and the table may differ in length, so the shorter one sets the end.
    for (int index = 0; index < std::min(Count(tournamentByPlace), Count(view.rows)); ++index) {
        const auto tournament = EnumParser<TournamentType>::Parse(tournamentByPlace[index]);
        if (tournament == TournamentType::None)
            continue;
        const TournamentPromote promote{"#" + LeagueNameHelper::GetTournamentName(tournament),
                                        TournamentHelper::GetTournamentColor(tournament).name()};
        view.rows[index].promotColor = promote.color;
        // If four places lead to one tournament, four rows get its colour but the legend gets one
        // entry.
        if (!FindBy(view.tournamentPromotes, &TournamentPromote::text, promote.text))
            view.tournamentPromotes.push_back(promote);
    }
}
