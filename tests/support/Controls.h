#pragma once

#include <QQuickItem>

/// Finds what is on the screen, as a user would: by a control's objectName, or by a label's whole text.
namespace Controls {

/// The visible items below `root` in the order they are painted, delegates included.
QList<QQuickItem*> Visible(QQuickItem* root);

/// "outer/inner" is the item `inner` inside the item `outer`.
QList<QQuickItem*> Named(QQuickItem* root, const QString& path);

/// What a Label was given to show, before Persian digits; null for any other item.
QString TextOf(const QQuickItem* item);

QPoint Centre(const QQuickItem* item);

/// Where in the window the item may show: its bounds, cut by each item around it that clips.
QRectF ShownRect(const QQuickItem* item);

/// The items below the root that show a figure: a text with a digit, on a label or drawn in a picture.
QList<QQuickItem*> Figures(QQuickItem* root);

struct Scraps {
    int shown = 0;
    /// Those that lie over a figure painted before them: a text with a digit, on a label or drawn in a picture.
    int overFigures = 0;
};

/// The scraps of confetti below the root that show.
Scraps ScrapsOn(QQuickItem* root);

/// Moves the scroll views around the item until its centre shows.
void ScrollIntoView(QQuickItem* item);

/// Moves each list that reaches beyond its edges on by a page, or back to its start from its end, so that the rows
/// that it has not built yet come into being.
void BrowseLists(QQuickItem* root);

/// Whether a tap on its centre would reach it: it is enabled, on the screen and under no dialog.
bool IsReachable(QQuickItem* item);

/// Everything that takes taps or typing and can be reached now.
QList<QQuickItem*> Tappable(QQuickItem* root);

} // namespace Controls
