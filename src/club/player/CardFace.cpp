/*
 * Paints a card from its key alone, without access to game data. Draw splits and decodes the
 * fields, then lays pictures and texts over each other from the background up. Positions are given
 * in grid units and scaled by the requested width, so one layout serves each size.
 */
#include "club/player/CardFace.h"

#include "engine/assets/Pictures.h"
#include "engine/text/Markup.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QUrl>

namespace {

// The values index the split key, so their order must match the order in which the key is joined.
// Count stays last, where it equals the 13 fields needed.
enum Field {
    Rarity,
    Portrait,
    Kit,
    Boosted,
    Overall,
    OverallColor,
    Position,
    Crest,
    Name,
    Small,
    Stamina,
    Ink,
    Plate,
    Count
};

/// A fitted text may shrink to this share of its size, as far as a label may.
constexpr double SmallestShare = 0.6;

// Converts grid units to pixels. On a card 200 pixels wide a unit is 2, so Box(21, 15, 78, 78)
// starts at (42, 30) and is 156 pixels square.
struct Grid {
    double unit;

    QRectF Box(double x, double y, double width, double height) const
    {
        return {x * unit, y * unit, width * unit, height * unit};
    }
};

void DrawPicture(QPainter& painter, const QString& key, const QRectF& box)
{
    if (key.isEmpty())
        return;
    // An empty key or a picture that cannot be rendered is skipped, and the rest of the card is
    // still drawn.
    const QImage image = Pictures::Render(key, box.size().toSize());
    if (image.isNull())
        return;
    // Half the leftover space goes on each side, which centres an image that does not fill its
    // box.
    const QSizeF offset = (box.size() - QSizeF(image.size())) / 2;
    painter.drawImage(box.topLeft() + QPointF(offset.width(), offset.height()), image);
}

/// One bold line, centred in its box: shrunk when `fits` until it is as wide as the box or can shrink no further,
/// and then cut short.
void DrawLine(QPainter& painter, const QString& text, const QRectF& box, double size, bool fits, const QColor& ink)
{
    QFont font = QGuiApplication::font();
    font.setBold(true);
    // A font's pixel size must be above 0, so tiny cards are held at 1.
    int pixels = std::max(1, static_cast<int>(size));
    // A size of 22 may shrink to 13, the whole part of 13.2. Without `fits` both limits are equal
    // and the loop below does not run.
    const int smallest = fits ? std::max(1, static_cast<int>(size * SmallestShare)) : pixels;
    font.setPixelSize(pixels);
    while (pixels > smallest && QFontMetricsF(font).horizontalAdvance(text) > box.width())
        font.setPixelSize(--pixels);

    painter.setFont(font);
    painter.setPen(ink);
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width());
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, shown);
}

} // namespace

QImage CardFace::Draw(const QString& fields, QSize size)
{
    // Split before decoding: an encoded slash inside a field, as in a picture key, would otherwise
    // count as a separator.
    QStringList field = fields.split('/');
    if (field.size() < Count || size.isEmpty())
        return {};
    for (QString& value : field)
        value = QUrl::fromPercentEncoding(value.toUtf8());

    QImage face(size, QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The unit comes from the width alone, so a size that departs from 100 to 140 leaves space
    // below or cuts the bottom off.
    const Grid grid{size.width() / 100.0};

    // Later pictures cover earlier ones: the kit lies over the portrait in the same box, and the
    // frame covers the edges of both.
    DrawPicture(painter, "cards/" + field[Rarity], grid.Box(0, 0, 100, 140));
    DrawPicture(painter, field[Portrait], grid.Box(21, 15, 78, 78));
    DrawPicture(painter, field[Kit], grid.Box(21, 15, 78, 78));
    DrawPicture(painter, "cards/" + field[Rarity] + "-frame", grid.Box(0, 0, 100, 140));
    if (field[Boosted] == u"1")
        DrawPicture(painter, "cards/boosted", grid.Box(0, 0, 100, 140));

    // A red overall is kept readable on every ground.
    const QColor overallColor(field[OverallColor]);
    if (overallColor != Qt::white) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(field[Plate]));
        painter.drawRoundedRect(grid.Box(5.5, 15, 33, 42), 5 * grid.unit, 5 * grid.unit);
    }
    const QString overall = Markup::ToPersian(field[Overall]);
    // The length is that of the plain field, so an overall of 100 starts at 22 units and one of 99
    // at 26.
    DrawLine(painter, overall, grid.Box(5.5, 11, 33, 36), (field[Overall].size() > 2 ? 22 : 26) * grid.unit, true,
             overallColor);

    const QColor ink(field[Ink]);
    DrawLine(painter, field[Position], grid.Box(2, 38, 40, 22.5), 15 * grid.unit, false, ink);
    DrawPicture(painter, field[Crest], grid.Box(12.5, 59, 19, 22.8));

    // A small card shows the surname only, larger.
    const double nameHeight = field[Stamina] == u"1" ? 22 : 27;
    // The text is centred in its box, so the lower box of a card with stamina lifts the name's
    // middle from 107.5 to 105 units.
    DrawLine(painter, Markup::ToPersian(field[Name]), grid.Box(7, 94, 86, nameHeight),
             (field[Small] == u"1" ? 18 : 11) * grid.unit, true, ink);
    return face;
}
