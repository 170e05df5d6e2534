#pragma once

#include "engine/scene/SceneSingleton.h"

/// Steps a new user through the panels that set up a club: the manager's name, the club, and the finish.
class StarterManager : public SceneSingleton<StarterManager> {
public:
    static inline Event<> OnTryToRegisterTeam;

    struct View {
        int panelIndex = 0;
    } view;

    /// True from the start of the set-up until the first arrival on the home screen.
    bool OnStarter = false;

    StarterManager();

    static bool IsOnboarding() { return Find() && Ins().OnStarter; }

    Task<> CreateTeam();
    void NextPanel();
    void LastPanel();
    void FinishStarter() { OnTryToRegisterTeam.Raise(); }
};

BOOST_DESCRIBE_STRUCT(StarterManager::View, (), (panelIndex))
BOOST_DESCRIBE_STRUCT(StarterManager, (), (LastPanel, FinishStarter))
