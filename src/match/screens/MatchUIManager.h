#pragma once

#include "engine/scene/SceneSingleton.h"
#include "match/realtime/Stoppage.h"
#include "match/screens/MatchSide.h"

#include <boost/describe/enum.hpp>

BOOST_DEFINE_ENUM_CLASS(MatchUiStatusType, Goal, YellowCard, RedCard)

/// What the screen says about the state of the match.
BOOST_DEFINE_ENUM_CLASS(MatchMoment, Play, Goal, Break, ExtraTime, Shootout, FullTime)

/// One side's pop-up for a goal or a card.
struct MatchUiStatusItem {
    bool shown = false;
    MatchUiStatusType type = MatchUiStatusType::Goal;
    QString playerName;
    QString playerSprite;
};

/// The match bar: the two sides, the score and the clock, with a pop-up for each side.
class MatchUIManager : public SceneSingleton<MatchUIManager> {
public:
    struct View {
        MatchSide homeTeam;
        MatchSide awayTeam;
        int homeGoals = 0;
        int awayGoals = 0;
        QString timeText;
        MatchMoment moment = MatchMoment::Play;
        Stoppage stoppage = Stoppage::None;
        bool isHomePossession = true;
        MatchUiStatusItem home;
        MatchUiStatusItem away;
    } view;

    MatchUIManager();

    /// Follows the match that has just been set up, until its end.
    void Initialize();
    void ActiveStatus(const Player& player, MatchUiStatusType type, bool isHome);

private:
    Task<> FollowMatch();
    void Refresh();
    void OnEndMatch();

    TaskScope _following;
    TaskScope _homeStatus;
    TaskScope _awayStatus;
};

BOOST_DESCRIBE_STRUCT(MatchUiStatusItem, (), (shown, type, playerName, playerSprite))
BOOST_DESCRIBE_STRUCT(MatchUIManager::View, (),
                      (homeTeam, awayTeam, homeGoals, awayGoals, timeText, moment, stoppage, isHomePossession, home,
                       away))
BOOST_DESCRIBE_STRUCT(MatchUIManager, (), ())
