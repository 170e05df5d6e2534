#pragma once

#include "engine/scene/SceneSingleton.h"
#include "engine/tasks/TaskScope.h"
#include "engine/time/DateTime.h"

/// The New Year on the home screen: decorations, and a banner that gives away a code to whoever keeps tapping it.
/// The configuration switches them on, and they show only in the New Year's season, which follows the calendar of
/// Iran: they come and go at midnight there, also while the game stays open.
class NowruzPanel : public SceneSingleton<NowruzPanel> {
public:
    struct View {
        /// The decorations.
        bool panels = false;
        /// The banner, and the address of its picture.
        bool main = false;
        QString icon;
    } view;

    NowruzPanel();

    static bool IsInSeason(DateTime moment);

    /// The first moment after this one at which the season begins or ends.
    static DateTime NextChange(DateTime moment);

    void ShowCode();

private:
    void Initialize();
    void Show();
    Task<> FollowSeason();

    TaskScope _season;
    int _counter = 0;
};

BOOST_DESCRIBE_STRUCT(NowruzPanel::View, (), (panels, main, icon))
BOOST_DESCRIBE_STRUCT(NowruzPanel, (), (ShowCode))
