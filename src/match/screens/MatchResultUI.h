#pragma once

#include "engine/scene/SceneSingleton.h"
#include "match/screens/MatchSide.h"

/// One line of the statistics.
struct MatchResultRow {
    QString title;
    QString home;
    QString away;
    /// The home side's part of the two figures, or -1 when both are 0.
    float homeShare = -1;
};

/// After the final whistle: writes the result into the fixture, and shows it with the statistics.
class MatchResultUI : public SceneSingleton<MatchResultUI> {
public:
    /// The user has closed the result.
    static inline Event<> OnFinished;

    struct View {
        bool panel = false;
        bool continueBtn = false;
        MatchSide homeTeam;
        MatchSide awayTeam;
        int homeGoals = 0;
        int awayGoals = 0;
        /// The user's goals less the opponent's.
        int userMargin = 0;
        std::vector<MatchResultRow> rows;
    } view;

    MatchResultUI();

    void Finish();

private:
    Task<> ShowResultAsync();
    void ShowResult();
};

BOOST_DESCRIBE_STRUCT(MatchResultRow, (), (title, home, away, homeShare))
BOOST_DESCRIBE_STRUCT(MatchResultUI::View, (),
                      (panel, continueBtn, homeTeam, awayTeam, homeGoals, awayGoals, userMargin, rows))
BOOST_DESCRIBE_STRUCT(MatchResultUI, (), (Finish))
