/*
 * Walks the Qt Quick item tree to find controls, scroll to them and tell whether a tap would reach
 * them. Most queries start from Visible(), whose paint order also tells what lies on top of what.
 * IsReachable() goes the other way: it looks from the window's root for the item that takes a
 * press, and compares that with the item asked about.
 */
#include "support/Controls.h"

#include <QQuickWindow>
#include <QRegularExpression>

namespace {

QList<QQuickItem*> ChildrenAsPainted(const QQuickItem* item)
{
    QList<QQuickItem*> children = item->childItems();
    // Siblings of equal z are painted in the order of childItems(), so the sort has to be stable.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return children;
}

bool TakesInput(const QQuickItem* item)
{
    // The classes are matched by name because Qt keeps their headers private; inherits() also
    // accepts types derived from them.
    return item->inherits("QQuickMouseArea") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

/// A MouseArea has an `enabled` of its own, which leaves the item's as it is.
bool IsSwitchedOn(const QQuickItem* item)
{
    // A lookup by name finds the most derived property: a MouseArea's own `enabled`, or the item's
    // for other types.
    return item->isEnabled() && item->property("enabled").toBool();
}

/// The item that a press at that point of the window goes to.
QQuickItem* Receiver(QQuickItem* item, QPointF point)
{
    const bool isInside = item->contains(item->mapFromScene(point));
    // Without clipping, children may reach beyond their parent, so a point outside it does not end
    // the search.
    if (!item->isVisible() || !item->isEnabled() || (item->clip() && !isInside))
        return nullptr;
    const QList<QQuickItem*> children = ChildrenAsPainted(item);
    // Backwards through the paint order, so that the topmost child is asked first and the item
    // itself last.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* receiver = Receiver(*child, point))
            return receiver;
    }
    return isInside && TakesInput(item) && IsSwitchedOn(item) ? item : nullptr;
}

void Reveal(QQuickItem* view, const char* offset, double place, double viewSize)
{
    if (place < 0 || place > viewSize)
        view->setProperty(offset, view->property(offset).toDouble() + place - viewSize / 2);
}

/// One axis of a list: a page onward, or back to the start once past the end.
void Browse(QQuickItem* list, const char* offset, const char* origin, const char* atEnd, double page, double length)
{
    if (length <= page)
        return;
    const double next = list->property(offset).toDouble() + page;
    // The start is read from the list, as the origin of a Qt item view can move away from 0 while
    // delegates are built.
    list->setProperty(offset, list->property(atEnd).toBool() ? list->property(origin).toDouble() : next);
}

bool IsFigure(const QQuickItem* item)
{
    static const QRegularExpression digit("\\d");
    return Controls::TextOf(item).contains(digit);
}

} // namespace

QList<QQuickItem*> Controls::Visible(QQuickItem* root)
{
    QList<QQuickItem*> items;
    for (QQuickItem* child : ChildrenAsPainted(root)) {
        // A hidden item is left out with everything below it; a visible one comes before its own
        // children.
        if (child->isVisible())
            items << child << Visible(child);
    }
    return items;
}

QList<QQuickItem*> Controls::Named(QQuickItem* root, const QString& path)
{
    const QString outer = path.section('/', 0, 0);
    QList<QQuickItem*> found;
    for (QQuickItem* item : Visible(root)) {
        // The whole path is compared first, so a label that shows "3/5" is found by that text. A
        // path without a slash can match only here, so the search below never gets an empty path.
        if (item->objectName() == path || TextOf(item) == path)
            found << item;
        else if (item->objectName() == outer)
            found << Named(item, path.section('/', 1));
    }
    return found;
}

QString Controls::TextOf(const QQuickItem* item)
{
    // Labels are recognised by these two properties. If the QML type loses one, Named() and
    // Figures() no longer find its text.
    const bool isLabel = item->metaObject()->indexOfProperty("latin") >= 0 && item->property("wrap").isValid();
    // A picture that has a text drawn in it, as a card's face has, holds that text too.
    const bool isDrawnText = item->property("key").isValid() && item->property("text").isValid();
    return isLabel || isDrawnText ? item->property("text").toString() : QString();
}

QPoint Controls::Centre(const QQuickItem* item)
{
    return item->mapToScene(item->boundingRect().center()).toPoint();
}

void Controls::ScrollIntoView(QQuickItem* item)
{
    for (QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        // Worked out anew for each view, since scrolling an inner one has moved the item within
        // the outer ones.
        const QPointF place = view->mapFromScene(Centre(item));
        Reveal(view, "contentX", place.x(), view->width());
        Reveal(view, "contentY", place.y(), view->height());
    }
}

void Controls::BrowseLists(QQuickItem* root)
{
    for (QQuickItem* list : Visible(root)) {
        if (!list->inherits("QQuickItemView"))
            continue;
        Browse(list, "contentX", "originX", "atXEnd", list->width(), list->property("contentWidth").toDouble());
        Browse(list, "contentY", "originY", "atYEnd", list->height(), list->property("contentHeight").toDouble());
    }
}

QRectF Controls::ShownRect(const QQuickItem* item)
{
    // An item scrolled wholly out of a clipping holder ends up with an empty rectangle, which
    // ScrapsOn() takes as not shown.
    QRectF shown = item->mapRectToScene(item->boundingRect());
    for (const QQuickItem* holder = item->parentItem(); holder; holder = holder->parentItem()) {
        if (holder->clip())
            shown &= holder->mapRectToScene(holder->boundingRect());
    }
    return shown;
}

QList<QQuickItem*> Controls::Figures(QQuickItem* root)
{
    QList<QQuickItem*> figures = Visible(root);
    figures.removeIf([](const QQuickItem* item) { return !IsFigure(item); });
    return figures;
}

Controls::Scraps Controls::ScrapsOn(QQuickItem* root)
{
    Scraps scraps;
    QList<QRectF> figures;
    // In the order they are painted, so that the figures collected so far lie beneath the next item.
    for (const QQuickItem* item : Visible(root)) {
        const QRectF shown = ShownRect(item);
        if (IsFigure(item))
            figures << shown;
        if (item->parentItem()->objectName() != "confetti" || shown.isEmpty())
            continue;
        ++scraps.shown;
        // A scrap over several figures counts once.
        if (std::ranges::any_of(figures, [&](const QRectF& figure) { return shown.intersects(figure); }))
            ++scraps.overFigures;
    }
    return scraps;
}

bool Controls::IsReachable(QQuickItem* item)
{
    // The search covers the whole window, so a dialog painted above the item can turn out to be
    // the receiver.
    QQuickItem* receiver = Receiver(item->window()->contentItem(), Centre(item));
    if (!receiver)
        return false;
    for (const QQuickItem* holder = item; holder; holder = holder->parentItem()) {
        // A MouseArea that is off still lets its children take presses, so it rules the item out
        // only if the receiver is not inside it.
        if (!IsSwitchedOn(holder) && !holder->isAncestorOf(receiver))
            return false;
    }
    // Covers a button whose MouseArea lies within it, and a label that lies within a MouseArea.
    if (receiver == item || item->isAncestorOf(receiver) || receiver->isAncestorOf(item))
        return true;
    // A label under a tap area that fills their common parent.
    const bool isBlocker = QByteArray(receiver->metaObject()->className()).startsWith("InputBlocker");
    return !isBlocker && !TakesInput(item) && receiver->parentItem()->isAncestorOf(item);
}

QList<QQuickItem*> Controls::Tappable(QQuickItem* root)
{
    QList<QQuickItem*> items = Visible(root);
    items.removeIf([](QQuickItem* item) { return !TakesInput(item) || !IsReachable(item); });
    return items;
}
