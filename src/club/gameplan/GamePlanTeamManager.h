#pragma once

#include "core/model/Team.h"
#include "engine/scene/SceneSingleton.h"

/// Shows the club's crest and name, and hands its formation and tactic on whenever the club record arrives.
class GamePlanTeamManager : public SceneSingleton<GamePlanTeamManager> {
public:
    static inline Event<FormationType> OnGetFormation;
    static inline Event<TacticType> OnGetTactics;

    struct View {
        QString teamLogo;
        QString teamName;
    } view;

    GamePlanTeamManager();

    void SetCurrentTeam(const Team& team);
};

BOOST_DESCRIBE_STRUCT(GamePlanTeamManager::View, (), (teamLogo, teamName))
BOOST_DESCRIBE_STRUCT(GamePlanTeamManager, (), ())
