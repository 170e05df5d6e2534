#include "club/player/CardFace.h"
#include "support/BuiltContent.h"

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
