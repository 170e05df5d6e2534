/*
 * Checks how described structs, tuples and enums turn into JSON and back, and which texts are
 * refused. Json keeps null, empty and absent apart, while PlainJson writes a simpler form without
 * them. Inner and Sample hold one field for each kind of value that the tests need.
 */
#include "engine/json/Json.h"

#include <gmock/gmock.h>

namespace {

BOOST_DEFINE_ENUM_CLASS(Suit, Clubs, Hearts)

struct Inner {
    // Not zero, so that a default that was kept can be told from a number that was filled in.
    int count = 7;
    QString note;
};
BOOST_DESCRIBE_STRUCT(Inner, (), (count, note))

struct Sample {
    std::int64_t uid = 0;
    QString name;
    Suit suit = Suit::Clubs;
    std::optional<Inner> inner;
    std::vector<std::uint8_t> levels;
    OrderedMap<double> rates;
    DateTime at;
};
BOOST_DESCRIBE_STRUCT(Sample, (), (uid, name, suit, inner, levels, rates, at))

TEST(Json, TypedTextRoundTripsWithOrderDigitsAndNulls)
{
    // The uid has more digits than a double can hold, "z" stands before "a" to show that maps
    // aren't sorted, and 2.0 must keep its decimal.
    const QString text = R"({"uid":999999999999999999,"name":null,"suit":1,"inner":{"count":-1,"note":"آ\"\n\u0001"},)"
                         R"("levels":[0,255],"rates":{"z":0.1,"a":2.0},"at":"2024-03-01T10:00:00.05Z"})";
    EXPECT_EQ(Json::Write(Json::Read<Sample>(text)), text);
    EXPECT_EQ(Json::Write(std::tuple(1, QString(""))), R"({"Item1":1,"Item2":""})");
}

TEST(Json, AbsentNullAndEmptyAreThreeThings)
{
    EXPECT_EQ(Json::Read<Inner>(R"({"other":1})").count, 7);
    EXPECT_TRUE(Json::Read<Inner>(R"({"note":null})").note.isNull());
    EXPECT_FALSE(Json::Read<Inner>(R"({"note":""})").note.isNull());
    EXPECT_FALSE(Json::ReadOptional<Inner>("null"));
    EXPECT_FALSE(Json::ReadOptional<Inner>(""));
}

TEST(Json, PlainFieldTextHasNoAbsentValuesMapsOrDates)
{
    // The map and the date are left out, a null string becomes an empty one, and the absent inner
    // struct is written with its defaults.
    EXPECT_EQ(PlainJson::Write(Sample{}), R"({"uid":0,"name":"","suit":0,"inner":{"count":7,"note":""},"levels":[]})");

    const auto read = PlainJson::Read<Sample>("{}");
    ASSERT_TRUE(read.inner);
    // Reading fills in the inner struct as well, but with 0 where the struct's own default is 7.
    EXPECT_EQ(read.inner->count, 0);
    EXPECT_FALSE(read.inner->note.isNull());
}

TEST(Json, TextThatDoesNotFitIsAnError)
{
    // Several lie just past a limit: 256 for a byte, 2 for an enum with the values 0 and 1, and
    // one more than the largest 64-bit integer. The 100,000 open brackets must end in an error,
    // not exhaust the stack.
    const QStringList texts{"{",
                            "[]",
                            R"({"levels":[256]})",
                            R"({"uid":1.5})",
                            R"({"uid":null})",
                            R"({"uid":9223372036854775808})",
                            R"({"suit":2})",
                            R"({"at":"2024-13-01T00:00:00Z"})",
                            QString(100'000, '[')};
    for (const QString& text : texts)
        EXPECT_THROW(Json::Read<Sample>(text), JsonError) << qPrintable(text.left(40));
}

TEST(Json, TextFromOutsideHoldsNoMoreValuesThanItsReaderAllows)
{
    // Two arrays, an object and three scalars.
    const QString text = R"([[1,{"note":"x"}],null])";
    EXPECT_EQ(JsonValue::Parse(text.toUtf8(), 6).ToText(), text);
    EXPECT_THROW(JsonValue::Parse(text.toUtf8(), 5), JsonError);
    // Three numbers and their array make four values, so a limit of 3 is too low. TryRead then
    // returns nothing instead of throwing.
    EXPECT_FALSE(Json::TryRead<std::vector<int>>("[1,2,3]", 3));
    EXPECT_EQ(Json::TryRead<std::vector<int>>("[1,2,3]", 4)->size(), 3);
}

TEST(EnumParser, TakesNamesInAnyCaseAndNothingElse)
{
    EXPECT_EQ(EnumParser<Suit>::Parse("hEARTS"), Suit::Hearts);
    // A number is refused here, although Json reads enums as numbers.
    for (const char* text : {"1", " Hearts", ""})
        EXPECT_THROW(EnumParser<Suit>::Parse(text), Error);
}

} // namespace
