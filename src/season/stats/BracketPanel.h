#pragma once

#include "engine/scene/SceneSingleton.h"
#include "season/competitions/BracketCompetition.h"
#include "season/stats/TeamBadge.h"

struct BracketSide {
    TeamBadge team;
    QString goals;
    bool isBeaten = false;
};

/// One tie of a bracket.
struct BracketMatchUI {
    BracketSide home;
    BracketSide away;
    bool isDrawn = false;

    static BracketMatchUI Setup(const CompactMatchData& match, const Competition& competition);

    /// A tie whose teams are not known yet.
    static BracketMatchUI Clear();
};

/// A round before the final, split between the two halves of the bracket.
struct BracketRoundReferences {
    QString name;
    std::vector<BracketMatchUI> matchesLeft;
    std::vector<BracketMatchUI> matchesRight;
};

/// The bracket of a cup or of a tournament, with as many rounds as that competition has.
class BracketPanel : public SceneSingleton<BracketPanel> {
public:
    struct View {
        std::vector<BracketRoundReferences> rounds;
        BracketMatchUI finalMatch;
        QString currentRoundName; ///< Empty until the first round is drawn.
    } view;

    BracketPanel();

private:
    void Refresh(const std::shared_ptr<Competition>& competition);
    void DrawBracket(const BracketCompetition& bracket);
};

BOOST_DESCRIBE_STRUCT(BracketSide, (), (team, goals, isBeaten))
BOOST_DESCRIBE_STRUCT(BracketMatchUI, (), (home, away, isDrawn))
BOOST_DESCRIBE_STRUCT(BracketRoundReferences, (), (name, matchesLeft, matchesRight))
BOOST_DESCRIBE_STRUCT(BracketPanel::View, (), (rounds, finalMatch, currentRoundName))
BOOST_DESCRIBE_STRUCT(BracketPanel, (), ())
