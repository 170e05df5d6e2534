#pragma once

#include <QVector2D>

#include <vector>

/// In a duel, at a penalty or in the line of a shoot-out, the match puts players on top of each other. Their badges
/// slide apart so that every face shows, and back when there is room again.
class BadgeSpacing {
public:
    /// Where the badges are drawn, `seconds` after the last call. The others make way for the badge `pinned`, if any.
    std::vector<QVector2D> Places(const std::vector<QVector2D>& positions, int pinned, float seconds);

private:
    void PushApart(const std::vector<QVector2D>& positions, int pinned);

    /// How far from its player each badge is heading, and how far it has got. Going on from the last frame keeps a
    /// badge on the side from which it came, and lets a crowd open out.
    std::vector<QVector2D> _wanted;
    std::vector<QVector2D> _offsets;
};
