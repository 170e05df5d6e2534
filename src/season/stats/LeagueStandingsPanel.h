/*
 * Holds the league table on show together with a legend for the colours of its promotion places.
 */
#pragma once

#include "engine/scene/SceneSingleton.h"
#include "season/stats/StandingRowUI.h"

// A legend entry; its text also serves to tell whether the tournament is already listed.
struct TournamentPromote {
    QString text;
    QString color;
};

/// The league table, with the tournaments that its places lead to.
class LeagueStandingsPanel : public SceneSingleton<LeagueStandingsPanel> {
public:
    struct View {
        std::vector<StandingRowUI> rows;
        std::vector<TournamentPromote> tournamentPromotes;
        // An index into rows, not a rank; -1 until a league is shown.
        int userRow = -1;
    } view;

    LeagueStandingsPanel();

private:
    void Refresh(const std::shared_ptr<Competition>& competition);
    // Needs the rows to be in place, with the first entry belonging to the first row.
    void MarkPromotions(const std::vector<QString>& tournamentByPlace);
};

BOOST_DESCRIBE_STRUCT(TournamentPromote, (), (text, color))
BOOST_DESCRIBE_STRUCT(LeagueStandingsPanel::View, (), (rows, tournamentPromotes, userRow))
BOOST_DESCRIBE_STRUCT(LeagueStandingsPanel, (), ())
