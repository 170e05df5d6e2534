#pragma once

#include "engine/scene/SceneSingleton.h"
#include "season/LeagueEvents.h"
#include "season/flow/SeasonManager.h"

#include <boost/describe/class.hpp>

/// Offers either the next match or a new season, and neither until the season has been loaded.
class CompetitionGameButtonsManager : public SceneSingleton<CompetitionGameButtonsManager> {
public:
    struct View {
        bool startNewSeason = false;
        bool playNextMatch = false;
    } view;

    CompetitionGameButtonsManager()
    {
        Listen(LeagueEvents::OnCalendarUpdated, [this] {
            view.playNextMatch = SeasonManager::Ins().NextUserMatch().has_value();
            view.startNewSeason = !view.playNextMatch;
        });
    }
};

BOOST_DESCRIBE_STRUCT(CompetitionGameButtonsManager::View, (), (startNewSeason, playNextMatch))
BOOST_DESCRIBE_STRUCT(CompetitionGameButtonsManager, (), ())
