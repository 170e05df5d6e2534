#include "club/player/CardFace.h"
#include "support/BuiltContent.h"

#include <QGuiApplication>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

constexpr QSize FaceSize{200, 280};
/// The name's box on a face of that size, less a pixel at either side: a name is shrunk or cut short to fit, not cut
/// off at its edges.
const QRect NameBox{15, 188, 170, 54};

struct Face {
    QString overallColor = "#ffffff";
    QString name;

    QImage Draw() const
    {
        const QStringList fields{
            "Premium",  "portraits/Aaron Ashford", "", "0", "87", overallColor, "ST", "", name, "0", "0", "#f3f7fc",
            "#e007111f"};
        QStringList encoded;
        for (const QString& field : fields)
            encoded << QString::fromUtf8(QUrl::toPercentEncoding(field));
        return CardFace::Draw(encoded.join('/'), FaceSize);
    }
};

/// Whether the two faces differ in a pixel outside the box.
bool DifferOutside(const QImage& one, const QImage& other, const QRect& box)
{
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (!box.contains(x, y) && one.pixel(x, y) != other.pixel(x, y))
                return true;
        }
    }
    return false;
}

TEST(CardFace, ANameOfAnyLengthAndCharactersStaysInItsBoxAndMovesNothingElse)
{
    BuiltContent::Load();
    const QImage nameless = Face{}.Draw();
    ASSERT_EQ(nameless.size(), FaceSize);

    for (const QString name :
         {"علی",
          "محمدحسین/۱۰۰%شاه‌محمدی‌زاده‌فراهانی‌اصفهانی‌تهرانی",
          "a%2Fb/c"}) {
        const QImage named = Face{.name = name}.Draw();
        EXPECT_NE(named, nameless) << name.toStdString();
        EXPECT_FALSE(DifferOutside(named, nameless, NameBox)) << name.toStdString();
    }
}

TEST(CardFace, ALatinNameRunsRightToLeftAsALabelLaysItOutWhateverTheApplicationsDirection)
{
    BuiltContent::Load();
    // As a desktop may set it, where offscreen it is left to the text.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    const QImage nameless = Face{}.Draw();
    const QImage named = Face{.name = "Bob."}.Draw();
    QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
    // Where the name was drawn, and the top of what was drawn at its left edge.
    QRect ink;
    for (int y = NameBox.top(); y <= NameBox.bottom(); ++y) {
        for (int x = NameBox.left(); x <= NameBox.right(); ++x) {
            if (named.pixel(x, y) != nameless.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(ink.isEmpty());
    int leftEdgeTop = ink.bottom();
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        for (int x = ink.left(); x < ink.left() + 2; ++x) {
            if (named.pixel(x, y) != nameless.pixel(x, y))
                leftEdgeTop = std::min(leftEdgeTop, y);
        }
    }
    // The full stop ends the line, which in a right-to-left line is at its left, low beside the letters.
    EXPECT_GT(leftEdgeTop, ink.top() + ink.height() * 2 / 3);
}

TEST(CardFace, OnlyAnOverallThatIsNotWhiteHasADarkPlateBehindIt)
{
    BuiltContent::Load();
    // Below the overall's digits, within the plate.
    const QPoint underOverall{20, 108};
    const QImage white = Face{}.Draw();
    const QImage red = Face{.overallColor = "#ff0000"}.Draw();
    EXPECT_LT(qGray(red.pixel(underOverall)), 40);
    EXPECT_GT(qGray(white.pixel(underOverall)), qGray(red.pixel(underOverall)) + 40);
}

TEST(CardFace, AKeyWithTooFewFieldsDrawsNothing)
{
    EXPECT_TRUE(CardFace::Draw("Premium/portraits%2FAaron%20Ashford/87", FaceSize).isNull());
}

} // namespace
