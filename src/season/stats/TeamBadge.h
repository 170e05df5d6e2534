#pragma once

#include "season/competitions/Competition.h"

/// A team as the tables and brackets show it.
struct TeamBadge {
    QString icon;
    QString name;
    bool isPlayer = false;

    static TeamBadge Of(const CompetitionTeamShell& team, const Competition& competition);
    static TeamBadge Unknown();
};

BOOST_DESCRIBE_STRUCT(TeamBadge, (), (icon, name, isPlayer))
