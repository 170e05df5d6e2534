#pragma once

#include "core/util/Countdown.h"
#include "engine/scene/SceneSingleton.h"

/// Presents the team of the week, what its players are worth and how long that lasts.
class TOWPanel : public SceneSingleton<TOWPanel> {
public:
    struct View {
        bool panel = false;
        QString logo;
        QString teamName;
        QString endLabel;
        QString description;
    } view;

    TOWPanel();

    void Active(bool shown) { view.panel = shown; }

private:
    void Initialize();
    void TimerHandler(double secondsLeft);

    Countdown _countdown;
};

BOOST_DESCRIBE_STRUCT(TOWPanel::View, (), (panel, logo, teamName, endLabel, description))
BOOST_DESCRIBE_STRUCT(TOWPanel, (), (Active))
