#pragma once

#include "engine/scene/SceneSingleton.h"
#include "season/calendar/CalendarDay.h"
#include "season/screens/MatchRowUI.h"

/// The user's next fixture, on the home screen and above the play button.
class NextMatchPanel : public SceneSingleton<NextMatchPanel> {
public:
    struct View {
        /// False when the user has no fixture left.
        bool panel = false;
        MatchRowUI match;
    } view;

    NextMatchPanel();

    /// The day that the play button plays.
    const std::optional<CalendarDay>& TargetDay() const { return _targetDay; }
    void PlayNextMatch();

private:
    void Refresh();
    void Draw();

    std::optional<CalendarDay> _targetDay;
};

BOOST_DESCRIBE_STRUCT(NextMatchPanel::View, (), (panel, match))
BOOST_DESCRIBE_STRUCT(NextMatchPanel, (), (PlayNextMatch))
