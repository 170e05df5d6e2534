/*
 * Holds the tabs and the current league, and reports a change through an event, so the club list
 * can follow without this class knowing it.
 */
#pragma once

#include "core/model/CompetitionEnums.h"
#include "engine/scene/SceneSingleton.h"

/// One league tab of the club chooser.
struct SwitchLeagueController {
    LeagueType switchLeagueType{};
    QString name;
    QString logo;
};

/// The league tabs of the club chooser.
class SwitchLeagueManager : public SceneSingleton<SwitchLeagueManager> {
public:
    // Static, so listeners can subscribe before an instance exists.
    static inline Event<LeagueType> OnSwitchLeague;

    struct View {
        std::vector<SwitchLeagueController> list;
        // Matches the league that SwitchTeamManager lists at first, since the constructor raises
        // no event.
        LeagueType current = LeagueType::Iran_PermierLeague;
    } view;

    SwitchLeagueManager();

    void SwitchLeague(LeagueType type);
    void DefaultLeague() { SwitchLeague(LeagueType::Iran_PermierLeague); }
};

BOOST_DESCRIBE_STRUCT(SwitchLeagueController, (), (switchLeagueType, name, logo))
BOOST_DESCRIBE_STRUCT(SwitchLeagueManager::View, (), (list, current))
BOOST_DESCRIBE_STRUCT(SwitchLeagueManager, (), (SwitchLeague))
