/*
 * Checks how game text becomes Persian display text: tags, digits, signs, decimal points and
 * grouping. ToStyledText handles tags as well, while ToPersian does the text alone and
 * ToPersianDigits changes nothing but digits. The first two start each line with U+200F, which
 * sets its direction from right to left.
 */
#include "engine/text/Markup.h"

#include <gmock/gmock.h>

namespace {

TEST(Markup, TurnsOnlyTheGamesTagsIntoStyles)
{
    // A tag that isn't known, or whose value holds a quote, is shown as text, so it can't add
    // attributes to the output.
    const std::pair<QString, QString> cases[] = {
        {"<color=#20A8FF>12%", "<font color=\"#20a8ff\">۱۲٪"},
        {"<size=45>a</size><br>", "<font size=\"5\">a</font><br>"},
        {"<img src=x>", "&lt;img src=x&gt;"},
        {"<color=red\" onload=\"x>", "&lt;color=red&quot; onload=&quot;x&gt;"},
        {Markup::Escape("<b>"), "&lt;\u2060b&gt;"},
    };
    for (const auto& [text, styled] : cases)
        EXPECT_EQ(Markup::ToStyledText(text), "\u200F" + styled);
}

TEST(Markup, GivesEachLineItsDirectionAndAPercentSignItsPersianShapeWithoutANumberToo)
{
    EXPECT_EQ(Markup::ToPersian("سطح\nبعدی %"), "\u200Fسطح\n\u200Fبعدی ٪");
    EXPECT_EQ(Markup::ToPersian("سطح ۱۲۰۰ -۵"), "\u200Fسطح ۱۲۰۰ -۵");
}

TEST(Markup, KeepsASignWithItsNumberButLeavesScoresAlone)
{
    // U+2066 and U+2069 isolate the number, or its sign would jump to the other side in
    // right-to-left text. In "2-1" the dash stands between digits and is no sign.
    EXPECT_EQ(Markup::ToPersian("سرعت +5"), "\u200Fسرعت \u2066+۵\u2069");
    EXPECT_EQ(Markup::ToPersian("2-1"), "\u200F۲-۱");
}

TEST(Markup, WritesADecimalPointTheWayPersianDoesButNotAFullStop)
{
    EXPECT_EQ(Markup::ToPersian("0.12 سکه."), "\u200F۰٫۱۲ سکه.");
    EXPECT_EQ(Markup::ToPersian("-1.5"), "\u200F\u2066-۱٫۵\u2069");
    EXPECT_EQ(Markup::ToPersianDigits("12,500"), "۱۲,۵۰۰");
}

TEST(Markup, GroupsCountsByThousandsButNoOtherRunOfDigits)
{
    // Digits that start with 0, touch a letter, or belong to a date, time or decimal stay
    // ungrouped, as does a number below 1000.
    const std::pair<QString, QString> cases[] = {
        {"1370 نفر", "۱,۳۷۰ نفر"},
        {"2000 سکه و 1,500 جم", "۲,۰۰۰ سکه و ۱,۵۰۰ جم"},
        {"1234567", "۱,۲۳۴,۵۶۷"},
        {"امتیاز +12500", "امتیاز \u2066+۱۲,۵۰۰\u2069"},
        {"999", "۹۹۹"},
        {"1403/01/13 12:30", "۱۴۰۳/۰۱/۱۳ ۱۲:۳۰"},
        {"2024-03-01", "۲۰۲۴-۰۳-۰۱"},
        {"09121234567", "۰۹۱۲۱۲۳۴۵۶۷"},
        {"1234.5", "۱۲۳۴٫۵"},
        {"NOWRUZ2024", "NOWRUZ۲۰۲۴"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(Markup::ToPersian(text), "\u200F" + shown) << text.toStdString();
    EXPECT_EQ(Markup::ToStyledText("<size=1500>2500"), "\u200F<font size=\"5\">۲,۵۰۰");
}

} // namespace
