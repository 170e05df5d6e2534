#pragma once

#include "season/calendar/SeasonCalendar.h"
#include "season/screens/MatchRowUI.h"
#include "shell/navigation/NavigationBase.h"

/// The analysis screen: the user's coming fixtures, one of which opens into the levels of analysis.
class AnalyzeManager : public SceneSingleton<AnalyzeManager> {
public:
    struct View {
        bool panel = false;
        std::vector<MatchRowUI> controllers;
        bool analyzePanel = false;
        /// The fixture that is open.
        MatchRowUI matchCalanderController;
    } view;

    AnalyzeManager();

    void Open() { view.panel = true; }

    /// Opens the fixture of that row.
    void InitializeData(int row);

    /// From a fixture to the list, and from the list out of the screen.
    void Back();

private:
    void Refresh(const SeasonCalendar& season);

    std::vector<ScheduledMatch> _fixtures;
};

/// The tabs of the levels. `Pro` has none.
class AnalyzeMenuManager : public NavigationBase<AnalyzeMenuManager, AnalyzeType> {};

BOOST_DESCRIBE_STRUCT(AnalyzeManager::View, (), (panel, controllers, analyzePanel, matchCalanderController))
BOOST_DESCRIBE_STRUCT(AnalyzeManager, (), (Open, InitializeData, Back))
BOOST_DESCRIBE_STRUCT(AnalyzeMenuManager, (), (SwitchTo))
