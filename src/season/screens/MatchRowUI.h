#pragma once

#include "season/calendar/ScheduledMatch.h"
#include "season/stats/TeamBadge.h"

/// One fixture as the screens show it. MatchRowUI.qml draws it as a row, and MatchFaceOff.qml as a poster.
struct MatchRowUI {
    TeamBadge home;
    TeamBadge away;
    /// Empty until the fixture has ended.
    QString homeGoal;
    QString awayGoal;
    QString competitionText;
    QString leagueIcon;
    QString weekText;
    QString dateText;
    bool currentMatchActive = false;

    static MatchRowUI Setup(const ScheduledMatch& match, bool isActiveCurrentMatch);
};

BOOST_DESCRIBE_STRUCT(MatchRowUI, (),
                      (home, away, homeGoal, awayGoal, competitionText, leagueIcon, weekText, dateText,
                       currentMatchActive))
