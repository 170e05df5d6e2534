#pragma once

#include "engine/scene/SceneSingleton.h"
#include "match/realtime/pitch/MatchVisualPlayer.h"
#include "match/screens/BadgeSpacing.h"

/// What a badge shows. It changes only when the player is booked.
struct PitchBadge {
    QString name;
    QString icon;
    QColor kit;
    QColor rarity;
    float stamina = 0;
    QColor staminaColor;
    bool isUsers = false;
    bool yellowCard = false;
    bool redCard = false;
};

/// All that moves, as one value: from the centre spot, with y downwards as on the screen.
struct PitchFrame {
    /// By badge.
    std::vector<float> x;
    std::vector<float> y;
    float ballX = 0;
    float ballY = 0;
    /// The badges of the man on the ball, of his opponent in a duel and of whom he is told to pass to, or -1.
    int carrier = -1;
    int challenger = -1;
    int passTarget = -1;
};

/// Draws the live match: the home side's badges, then the away side's, and the ball.
class MatchVisualManager : public SceneSingleton<MatchVisualManager> {
public:
    struct View {
        bool panel = false;
        QColor homeKit;
        QColor awayKit;
        std::vector<PitchBadge> badges;
        PitchFrame frame;
    } view;

    /// Shows the pitch with the sides of the match that has just been set up.
    void SetupTeam();
    void Hide();

    void OnBadgeTapped(int index);

private:
    Task<> FollowMatch();
    void DrawBadges();
    void DrawBall();
    int BadgeOf(const MatchVisualPlayer* player) const;

    PitchPlayers _players;
    BadgeSpacing _spacing;
    /// The drawn ball trails the real one by a moment, so that it rolls to a spot on which the match just puts it.
    QVector2D _ball;
    TaskScope _following;
};

BOOST_DESCRIBE_STRUCT(PitchBadge, (), (name, icon, kit, rarity, stamina, staminaColor, isUsers, yellowCard, redCard))
BOOST_DESCRIBE_STRUCT(PitchFrame, (), (x, y, ballX, ballY, carrier, challenger, passTarget))
BOOST_DESCRIBE_STRUCT(MatchVisualManager::View, (), (panel, homeKit, awayKit, badges, frame))
BOOST_DESCRIBE_STRUCT(MatchVisualManager, (), (OnBadgeTapped))
