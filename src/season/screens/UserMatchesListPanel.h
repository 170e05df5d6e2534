#pragma once

#include "engine/scene/SceneSingleton.h"
#include "season/screens/MatchRowUI.h"

/// The list of the user's fixtures in all competitions, by kick-off.
class UserMatchesListPanel : public SceneSingleton<UserMatchesListPanel> {
public:
    struct View {
        bool panel = false;
        std::vector<MatchRowUI> matches;
        /// The row to scroll to: the next fixture, or the last when all have been played.
        int nextIndex = 0;
    } view;

    void Open();
    void Close() { view.panel = false; }
};

BOOST_DESCRIBE_STRUCT(UserMatchesListPanel::View, (), (panel, matches, nextIndex))
BOOST_DESCRIBE_STRUCT(UserMatchesListPanel, (), (Open, Close))
