#pragma once

#include <QVector2D>

#include <vector>

/// In a duel, a wall of players or the line of a shoot-out, the match puts players on top of each other.
namespace BadgeSpacing {

/// How far from its player each badge is drawn, so that every face shows. The badge `pinned`, if any, stays put.
std::vector<QVector2D> Offsets(const std::vector<QVector2D>& positions, int pinned);

} // namespace BadgeSpacing
