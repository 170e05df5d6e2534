#pragma once

#include "core/model/CompetitionEnums.h"
#include "engine/scene/SceneSingleton.h"

#include <boost/describe/class.hpp>

/// The dialog that asks before a season is started in a league.
class LeagueCompetitionManager : public SceneSingleton<LeagueCompetitionManager> {
public:
    struct View {
        bool panel = false;
        QString title;
        QString description;
        QString icon;
        /// True while the user has no season at all: the league cards then stand in for it.
        bool signupPanel = false;
        /// The league cards for a new season, over the season that is over.
        bool leaguesPanel = false;
    } view;

    LeagueCompetitionManager();

    void Active(LeagueType league);
    void Accept();
    void Cancel() { view.panel = false; }

    void OfferLeagues() { view.leaguesPanel = true; }
    void CloseLeagues() { view.leaguesPanel = false; }

private:
    LeagueType _league = LeagueType::None;
};

BOOST_DESCRIBE_STRUCT(LeagueCompetitionManager::View, (), (panel, title, description, icon, signupPanel, leaguesPanel))
BOOST_DESCRIBE_STRUCT(LeagueCompetitionManager, (), (Accept, Cancel, OfferLeagues, CloseLeagues))
