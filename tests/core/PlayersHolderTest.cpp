/*
 * Tests how the card database is loaded and how cards are drawn from it for teams, queries and
 * fusing. UseCards replaces the shared database, so each test installs the cards it needs before
 * drawing. Cards are placed just inside and just outside a limit, which makes the ids returned
 * show where that limit lies. Random draws are repeated through Outcomes until the set of possible
 * results can be compared as a whole.
 */
#include "core/TestCards.h"
#include "core/players/InitialePlayer.h"
#include "engine/base/Files.h"
#include "engine/base/Lists.h"
#include "engine/codec/AesCrypto.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

using namespace PlayersHolder;
using enum PlayerPositions;
using enum PlayerType;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// The ids that many repeats of a draw yield.
std::set<QString> Outcomes(const std::function<PlayerRecord()>& draw)
{
    // With two equally likely results the chance that 300 draws miss one is negligible, so the set
    // can be compared exactly. The draw must not return null, as its id is read at once.
    std::set<QString> ids;
    for (int repeat = 0; repeat < 300; ++repeat)
        ids.insert(draw()->id);
    return ids;
}

std::vector<QString> Drawn(int length, const PlayerQuery& query)
{
    return Map(GetRandomPlayers(length, query), &Player::id);
}

TEST(PlayersHolderTest, ReadsOnlyItsAssetsAndNamesADamagedOne)
{
    const QTemporaryDir folder;
    const QString key = QByteArray(32, 'k').toBase64();
    // "b_txt" is written first, yet the records come back as a, b: files are read in the order of
    // their names. The plain text in "notes" is passed over because its name lacks the ending.
    Files::Write(folder.filePath("b_txt"), AesCrypto::Encrypt(R"([{"id": "b", "overall_details": {"jump": 7}}])", key));
    Files::Write(folder.filePath("a_txt"), AesCrypto::Encrypt(R"([{"id": "a", "unknown": 1}])", key));
    Files::Write(folder.filePath("notes"), "not an asset");

    const auto records = LoadAllPlayersFromLeagues(folder.path(), key);
    ASSERT_THAT(Map(records, &Player::id), ElementsAre("a", "b"));
    EXPECT_EQ(records[1].overall_details, (PlayerStats{{PlayerOverallType::jump, 7}}));

    // One file that cannot be read fails the whole load, and the error must name it.
    Files::Write(folder.filePath("c_txt"), "damaged");
    EXPECT_THAT([&] { LoadAllPlayersFromLeagues(folder.path(), key); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("c_txt")));
}

TEST(PlayersHolderTest, ALoadWithoutTheFallbackFailsAndKeepsTheDatabase)
{
    int loads = 0;
    const Subscription subscription = OnReciveData.Subscribe([&] { ++loads; });
    UseCards({TestCard("twin", "ST", 60), TestCard("twin", "ST", 61)});

    EXPECT_THROW(Initialize({TestCard("other", "ST", 60)}), Error);
    EXPECT_EQ(loads, 1);
    // Of two cards with one id the later replaces the earlier, so 61 is found. The failed load
    // neither announced itself nor removed this card.
    EXPECT_EQ(FindById("twin")->max_overall, 61);
    EXPECT_EQ(FindById("other")->id, FallbackId);
    // Two strikers under one id cannot make up a formation, which is an error here and not a short
    // team.
    EXPECT_THROW(InitialePlayer::GetRandomFormation(), Error);
}

TEST(PlayersHolderTest, AQueryYieldsEachFootballerOnceAndTheClubsOwnFirst)
{
    Player sameMan = TestCard("again", "ST", 70);
    // The same name in another case marks the same footballer, so "again" and "low" must not be
    // drawn together.
    sameMan.name_en = "LOW";
    Player winger = TestCard("winger", "LW", 70);
    winger.positions.emplace_back("ST");
    winger.team = "Saipa";
    winger.nationality = "iran";
    UseCards({TestCard("under", "ST", 66), TestCard("low", "ST", 67), TestCard("high", "ST", 72),
              TestCard("over", "ST", 73), sameMan, winger});

    // For 70 the window runs from 67 to 72, leaving out 66 and 73. Nine are asked for and three
    // come back, so a short supply is not padded.
    EXPECT_THAT(Drawn(9, {.pos = ST, .overall = 70}), UnorderedElementsAre("low", "high", "winger"));
    // forcePos accepts the main position only, which drops the winger. With "low" excluded,
    // "again" may stand for that footballer.
    EXPECT_THAT(Drawn(9, {.pos = ST, .forcePos = true, .overall = 70, .excludedPlayerIds = {"low"}}),
                UnorderedElementsAre("again", "high"));
    // No card is near 99, and the query then yields the two lowest, 66 and 67, not the closest.
    EXPECT_THAT(Drawn(9, {.pos = ST, .overall = 99}), UnorderedElementsAre("under", "low"));
    EXPECT_THAT(Outcomes([] { return GetRandomPlayers(2, {.team = "Saipa"})[0]; }), ElementsAre("winger"));
    // With this flag the team is matched against the nationality instead of the club.
    EXPECT_THAT(Drawn(1, {.team = "iran", .isFifaWorldCup = true}), ElementsAre("winger"));
}

TEST(PlayersHolderTest, AComputerTeamPrefersItsOwnPlayersOfItsStrength)
{
    std::vector<Player> cards;
    for (const int overall : {51, 52, 65, 66, 76, 77, 90, 91})
        cards.push_back(TestCard(QString::number(overall), "ST", overall));
    // The club is asked for as "Saipa" below, so the year after the underscore must not prevent a
    // match.
    cards[2].team = "Saipa_2026";
    UseCards(cards);

    // The window reaches from 3 below to 10 above the strength asked for: 52 to 65 for 55, and 77
    // to 90 for 80.
    EXPECT_THAT(Outcomes([] { return GetRandomPlayer(ST, 55, "Other", false, {}); }), ElementsAre("52", "65"));
    EXPECT_THAT(Outcomes([] { return GetRandomPlayer(ST, 80, "Other", false, {}); }), ElementsAre("77", "90"));
    EXPECT_THAT(Outcomes([] { return GetRandomPlayer(ST, 55, "Saipa", false, {}); }), ElementsAre("65"));
    // With both cards of the window excluded the result is the fallback card and not null.
    EXPECT_EQ(GetRandomPlayer(ST, 55, "Saipa", false, {"52", "65"})->id, FallbackId);
}

TEST(PlayersHolderTest, AFuseStepsUpWithinTheRangeOfItsRarity)
{
    Player boosted = TestCard("boosted", "ST", 102, "Legendary");
    boosted.boosters = {"wall"};
    UseCards({TestCard("s68", "ST", 68), TestCard("p70", "ST", 70, "Premium"), TestCard("p71", "ST", 71, "Premium"),
              TestCard("l102", "ST", 102, "Legendary"), TestCard("l106", "ST", 106, "Legendary"), boosted});

    // A chance of 30 leaves both ways open: one point up to 68 in Standard, or a step into
    // Premium, which starts at 70.
    EXPECT_THAT(Outcomes([] { return GetPlayerForFuse(Standard, 67, 30, {}); }), ElementsAre("p70", "s68"));
    EXPECT_THAT(Outcomes([] { return GetPlayerForFuse(Standard, 69, 100, {}); }), ElementsAre("p70", "p71"));
    // "boosted" has the same overall and rarity, but a card with boosters is passed over while a
    // plain one fits. Once "l102" is excluded below, it may be drawn.
    EXPECT_THAT(Outcomes([] { return GetPlayerForFuse(Epic, 101, 100, {}); }), ElementsAre("l102"));
    EXPECT_THAT(Outcomes([] { return GetPlayerForFuse(Legendary, 106, 100, {}); }), ElementsAre("l106"));
    EXPECT_THAT(Outcomes([] { return GetPlayerForFuse(Epic, 101, 100, {"l102"}); }), ElementsAre("boosted", "l106"));
    // An exclusion gives way when the excluded card is the only one that fits.
    EXPECT_EQ(GetPlayerForFuse(Standard, 67, 0, {"s68"})->id, "s68");
    // Without a card of the rarity the result is null, so a caller has to check it, unlike with
    // GetRandomPlayer.
    EXPECT_EQ(GetPlayerForFuse(Icons, 105, 0, {}), nullptr);
    EXPECT_EQ(RandomType({}), Standard);
}

} // namespace
