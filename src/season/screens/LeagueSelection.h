#pragma once

#include "core/model/CompetitionEnums.h"
#include "engine/scene/SceneSingleton.h"

#include <QColor>
#include <boost/describe/class.hpp>

/// The card of one league: what it asks, and what it pays its champion and for a win.
struct SelectCompetitionItem {
    LeagueType type = LeagueType::None;
    QString title;
    QString icon;
    QColor bg;
    QColor textColor;
    QColor buttonColor;
    QColor buttonTextColor;
    int powerNeeded = 0;
    int reward_gem = 0;
    int reward_ttoken = 0;
    int matchCoinReward = 0;
    /// The trophies that must have been won first, and the sentence that says so.
    std::vector<QString> trophies;
    QString requireDescription;
    bool hasPower = false;
    bool hasTitles = false;
};

/// The leagues that a season can be played in, the easiest first, with their entry checks.
class LeagueSelection : public SceneSingleton<LeagueSelection> {
public:
    struct View {
        std::vector<SelectCompetitionItem> cards;
        int squadOverall = 0;
        /// The name of the league of the stored season; empty before the first.
        QString signedUpIn;
    } view;

    /// Fills the cards for the squad and the career as they are now.
    void Initialize();
    void Pick(LeagueType type);
};

BOOST_DESCRIBE_STRUCT(SelectCompetitionItem, (),
                      (type, title, icon, bg, textColor, buttonColor, buttonTextColor, powerNeeded, reward_gem,
                       reward_ttoken, matchCoinReward, trophies, requireDescription, hasPower, hasTitles))
BOOST_DESCRIBE_STRUCT(LeagueSelection::View, (), (cards, squadOverall, signedUpIn))
BOOST_DESCRIBE_STRUCT(LeagueSelection, (), (Initialize, Pick))
