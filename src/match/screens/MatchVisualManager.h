#pragma once

#include "engine/scene/SceneSingleton.h"
#include "match/realtime/pitch/MatchVisualPlayer.h"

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
    /// The badges of the man on the ball and of whom the user has told him to pass to, or -1.
    int carrier = -1;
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
    void DrawBadges(float easing);
    void DrawBall(float easing);
    int BadgeOf(const MatchVisualPlayer* player) const;

    PitchPlayers _players;
    std::vector<QVector2D> _badgeOffsets;
    /// The ball is drawn at its carrier's feet, not on his face.
    QVector2D _ballOffset;
    TaskScope _following;
};

BOOST_DESCRIBE_STRUCT(PitchBadge, (), (name, icon, kit, rarity, stamina, staminaColor, isUsers, yellowCard, redCard))
BOOST_DESCRIBE_STRUCT(PitchFrame, (), (x, y, ballX, ballY, carrier, passTarget))
BOOST_DESCRIBE_STRUCT(MatchVisualManager::View, (), (panel, homeKit, awayKit, badges, frame))
BOOST_DESCRIBE_STRUCT(MatchVisualManager, (), (OnBadgeTapped))
