/*
 * Picks the badge colours by walking a side's own list and then the spare kits, and taking the
 * first that passes the distance tests.
 */
#include "match/screens/MatchKits.h"

#include "engine/base/Lists.h"

#include <QVector3D>

namespace {

constexpr QColor Grass(0x21, 0x8C, 0x48);
constexpr std::array SpareKits{QColor(0xF5, 0xF7, 0xFA), QColor(0x17, 0x47, 0xB5), QColor(0xD8, 0x23, 0x2F)};

// How far apart two colours must lie in the colour cube, whose edge is 1.
constexpr float ApartFromGrass = 0.35f;
constexpr float ApartFromOpponent = 0.7f;

float Distance(const QColor& a, const QColor& b)
{
    return QVector3D(a.redF() - b.redF(), a.greenF() - b.greenF(), a.blueF() - b.blueF()).length();
}

QColor FirstDistinct(const std::vector<QString>& colors, const std::optional<QColor>& opponent)
{
    std::vector<QColor> kits = Map(colors, [](const QString& name) { return QColor(name); });
    // With a home side in F5F7FA and no usable away colour, the first spare fails at distance 0
    // and the second passes at about 1.14.
    kits.insert(kits.end(), SpareKits.begin(), SpareKits.end());
    const QColor* kit = FindIf(kits, [&](const QColor& color) {
        // A name that QColor can't read gives an invalid colour, which is skipped.
        return color.isValid() && Distance(color, Grass) >= ApartFromGrass &&
               (!opponent || Distance(color, *opponent) >= ApartFromOpponent);
    });
    return kit ? *kit : QColor(Qt::black);
}

} // namespace

MatchKits MatchKits::Choose(const std::vector<QString>& homeColors, const std::vector<QString>& awayColors)
{
    const QColor home = FirstDistinct(homeColors, std::nullopt);
    return {home, FirstDistinct(awayColors, home)};
}
