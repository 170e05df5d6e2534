/*
 * Holds the group tables of the tournament on show, with the user's group at hand as well.
 */
#pragma once

#include "engine/scene/SceneSingleton.h"
#include "season/competitions/TournamentCompetition.h"
#include "season/stats/StandingRowUI.h"

/// One group's table.
struct TournamentGroupSummaryUI {
    // Made from the group's index, not stored with the tournament.
    QString name;
    std::vector<StandingRowUI> rows;
};

/// The tables of a tournament's groups.
class TournamentGroupListPanel : public SceneSingleton<TournamentGroupListPanel> {
public:
    struct View {
        std::vector<TournamentGroupSummaryUI> groups;
        // A copy of one entry of groups, not a reference to it; it has no name and no rows when
        // the user's team is in none of them.
        TournamentGroupSummaryUI userGroup;
    } view;

    TournamentGroupListPanel();

private:
    void Refresh(const std::shared_ptr<Competition>& competition);
    void DrawGroups(const TournamentCompetition& tournament);
};

BOOST_DESCRIBE_STRUCT(TournamentGroupSummaryUI, (), (name, rows))
BOOST_DESCRIBE_STRUCT(TournamentGroupListPanel::View, (), (groups, userGroup))
BOOST_DESCRIBE_STRUCT(TournamentGroupListPanel, (), ())
