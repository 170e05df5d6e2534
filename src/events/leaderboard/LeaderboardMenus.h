/*
 * Holds the two choices that decide which leaderboard is shown: the league and the period. Each
 * menu keeps its choice in a view and publishes changes through a static event, so listeners can
 * subscribe without a menu instance. The two open differently: the league is set silently in the
 * constructor, while the period is announced from Start.
 */
#pragma once

#include "core/model/CompetitionEnums.h"
#include "core/model/EventEnums.h"
#include "engine/scene/SceneSingleton.h"

/// One league of the picker.
struct LeaderboardLeagueTypeMenuController {
    LeagueType type = LeagueType::None;
    QString name;
    QString logo;
};
BOOST_DESCRIBE_STRUCT(LeaderboardLeagueTypeMenuController, (), (type, name, logo))

/// Chooses the league whose boards show.
class LeaderboardLeagueTypeMenuManager : public SceneSingleton<LeaderboardLeagueTypeMenuManager> {
public:
    static inline Event<LeagueType> OnSelectLeagueType;

    struct View {
        bool panel = false;
        LeagueType current = LeagueType::None;
        QString title;
        QString logo;
        std::vector<LeaderboardLeagueTypeMenuController> leagues;
    } view;

    LeaderboardLeagueTypeMenuManager();

    void SetPanel(bool isOpen) { view.panel = isOpen; }
    void SwitchCanvas(LeagueType type);

private:
    // Sets the view without raising OnSelectLeagueType, which lets the constructor use it too.
    void BaseSwitch(LeagueType type);
};
BOOST_DESCRIBE_STRUCT(LeaderboardLeagueTypeMenuManager::View, (), (panel, current, title, logo, leagues))
BOOST_DESCRIBE_STRUCT(LeaderboardLeagueTypeMenuManager, (), (SetPanel, SwitchCanvas))

/// Chooses between the weekly, monthly and seasonal board.
class LeaderboardPeriodTypeMenuManager : public SceneSingleton<LeaderboardPeriodTypeMenuManager> {
public:
    static inline Event<LeaderPeriodType> OnSelectLeaderPeriodType;

    struct View {
        LeaderPeriodType current = LeaderPeriodType::Weekly;
    } view;

    // Listeners keep a period of their own that begins at Weekly, so the opening choice has to be
    // raised as an event to move them to Monthly as well.
    void Start() override { SwitchCanvas(LeaderPeriodType::Monthly); }
    void SwitchCanvas(LeaderPeriodType type);
};
BOOST_DESCRIBE_STRUCT(LeaderboardPeriodTypeMenuManager::View, (), (current))
BOOST_DESCRIBE_STRUCT(LeaderboardPeriodTypeMenuManager, (), (SwitchCanvas))
