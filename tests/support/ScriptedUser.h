#pragma once

struct MatchVisualPlayer;
class MatchSimulatorVisual;

/// A user who steers his side in a live match as a keen player does. While his side has the ball he shoots whenever
/// the shoot button is offered inside the penalty area, and otherwise taps the team-mate furthest forward whom no
/// opponent stands near enough to cut the pass out. Like a person, he takes a moment to look between two taps.
/// Call `Act` before every frame of the match.
class ScriptedUser {
public:
    /// Looks at the match, and taps what he would.
    void Act();

    /// How many times he tapped a team-mate, and the shoot button.
    int passesOrdered = 0;
    int shotsOrdered = 0;

private:
    static MatchVisualPlayer* OpenTeamMate(MatchSimulatorVisual& sim);

    double _nextLook = 0;
};
