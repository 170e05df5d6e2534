/*
 * Checks the card database and the pictures of the built content instead of cards made for a test.
 * The fixture loads the content before each test body, and the tests then query PlayersHolder,
 * GameValues and Squad, which are not filled anywhere else here. Together they cover single cards,
 * the supply of cards for fusing and the squad of a new club.
 */
#include "core/config/GameValues.h"
#include "core/model/Squad.h"
#include "core/players/BoosterManager.h"
#include "core/players/PlayersHolder.h"
#include "core/players/SkillManager.h"
#include "core/util/CountryFlagHolder.h"
#include "engine/base/Lists.h"
#include "support/BuiltContent.h"

#include <gmock/gmock.h>

namespace {

using enum PlayerPositions;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Truly;

class BuiltPlayersTest : public testing::Test {
protected:
    const GameConfig config = BuiltContent::Load();
};

// Uses EXPECT throughout, so one run lists everything that is wrong with a card, under the id
// given by the trace.
void ExpectComplete(const Player& card)
{
    SCOPED_TRACE(card.id.toStdString());
    EXPECT_FALSE(card.name_fa.isEmpty());
    // Compares two truths, so it fails both for a goalkeeper placed elsewhere and for another role
    // placed in goal.
    EXPECT_EQ(card.Role() == PlayerRole::Goalkeeper, card.MainPosition() == GK);
    EXPECT_LE(card.overall, card.max_overall);
    EXPECT_GT(card.NeededXp(), 0);
    EXPECT_THAT(EnumValues<PlayerOverallType>(),
                Each(Truly([&](auto stat) { return card.overall_details[stat] > 0; })));
    EXPECT_THAT(card.boosters, Each(Truly(BoosterManager::IsDataValid)));
    EXPECT_THAT(card.skills, Each(Truly(SkillManager::IsDataValid)));
    EXPECT_LE(card.BoosterSlot(), card.maxBoosterSlot);
    EXPECT_LE(card.SkillSlot(), card.maxSkillSlot);
    EXPECT_NE(card.GetPlayerIcon(), "portraits/default");
    EXPECT_NE(CountryFlagHolder::GetFlag(card.nationality.toUpper()), "flags/default");
    EXPECT_TRUE(card.team.isEmpty() || Pictures::Exists("crests/" + card.team));
}

TEST_F(BuiltPlayersTest, EveryCardIsCompleteAndRefersToWhatExists)
{
    EXPECT_GE(Count(PlayersHolder::All()), 6000);
    QHash<QString, QString> baseByName;
    for (const PlayerRecord& card : PlayersHolder::All()) {
        ExpectComplete(*card);
        // Drops the last part of the id: "a_b_3" becomes "a_b". Cards that share an English name
        // must share this base.
        const QString base = card->id.section('_', 0, -2);
        // The default is the card's own base, so the first card of a name passes and later ones
        // are held against it.
        EXPECT_EQ(baseByName.value(card->name_en, base), base);
        baseByName.insert(card->name_en, base);
        // Stops at the first faulty card; otherwise one common fault could be reported for
        // thousands of them.
        ASSERT_FALSE(HasFailure());
    }
    for (const char* picture : {"portraits/default", "flags/default", "crests/default"})
        EXPECT_TRUE(Pictures::Exists(picture)) << picture;

    const auto offers = PlayersHolder::GetTransferWindowsPlayers();
    EXPECT_THAT(Count(offers), AllOf(testing::Ge(15), testing::Le(30)));
    // Prices are keyed by the maximum overall written as text, so an offer without such a key
    // would have no price.
    for (const PlayerRecord& offer : offers)
        EXPECT_TRUE(GameValues::Get().TransferWindowsPlayerPrices.Contains(QString::number(offer->max_overall)));
}

TEST_F(BuiltPlayersTest, AFuseFindsItsExactTargetBesideTheThreeCardsItConsumes)
{
    using enum PlayerType;
    // Ranges of neighbouring rarities overlap, for example 90 to 92 in Special and Epic, which is
    // why the filter below tests the rarity as well as the overall.
    const std::tuple<PlayerType, int, int> ranges[] = {{Standard, 60, 68}, {Premium, 70, 78},     {Special, 80, 92},
                                                       {Epic, 90, 102},    {Legendary, 100, 106}, {Icons, 103, 108}};
    for (const auto& [rarity, lowest, highest] : ranges) {
        for (int target = lowest; target <= highest; ++target) {
            const auto plain = Filter(PlayersHolder::All(), [&](const PlayerRecord& card) {
                return card->max_overall == target && card->Rarity() == rarity && card->boosters.empty();
            });
            // Four are needed: the three cards consumed and one more to be the result. Cards with
            // boosters are not counted.
            EXPECT_GE(Count(plain), 4) << EnumName(rarity).toStdString() << ' ' << target;
        }
    }
}

TEST_F(BuiltPlayersTest, ANewClubGetsSeventeenRestedCardsInItsFormation)
{
    const Squad squad = Squad::ForNewClub();
    EXPECT_THAT(Map(squad.OnBoardPlayers(), &Player::MainPosition),
                ElementsAre(GK, CB, CB, LB, RB, DM, CM, CM, LW, RW, ST));
    EXPECT_THAT(Map(squad.OnBenchPlayers(), &Player::MainPosition), ElementsAre(GK, CB, LM, RM, AM, ST));

    std::set<std::int64_t> uids;
    std::set<int> places;
    for (const PlayerPtr& card : squad.players) {
        uids.insert(card->uid);
        places.insert(card->formationPosition);
        // Only these three positions may be filled with a Premium card. The comparison below
        // relies on the enum listing Standard before Premium.
        const bool mayBePremium = Contains(std::array{RB, LM, RW}, card->MainPosition());
        EXPECT_LE(card->Rarity(), mayBePremium ? PlayerType::Premium : PlayerType::Standard);
        EXPECT_EQ(card->stamina, 100);
    }
    EXPECT_EQ(Count(uids), 17);
    EXPECT_EQ(Count(places), 17);
    // The starters and the bench make 11 + 6 = 17 cards. Seventeen different places with 16 as the
    // highest leave no gap when counted from 0.
    EXPECT_EQ(*places.rbegin(), 16);
}

} // namespace
