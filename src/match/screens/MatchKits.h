#pragma once

#include <QColor>

#include <vector>

/// The colours of the two sides' badges.
struct MatchKits {
    QColor home;
    QColor away;

    /// Each side wears the first of its colours that stands out from the grass and from the other side, or else a
    /// spare kit. The home side chooses first.
    static MatchKits Choose(const std::vector<QString>& homeColors, const std::vector<QString>& awayColors);
};
