#pragma once

#include "season/stats/TeamBadge.h"

/// One row of a league's or a group's table.
struct StandingRowUI {
    int rank = 0;
    TeamBadge team;
    int totalGame = 0;
    int won = 0;
    int lost = 0;
    int draw = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;
    int goalDifference = 0;
    int score = 0;
    QString promotColor; ///< Of the tournament that this place leads to; empty when it leads to none.

    static std::vector<StandingRowUI> Setup(const std::vector<StandingEntry>& table, const Competition& competition);
};

BOOST_DESCRIBE_STRUCT(StandingRowUI, (),
                      (rank, team, totalGame, won, lost, draw, goalsFor, goalsAgainst, goalDifference, score,
                       promotColor))
