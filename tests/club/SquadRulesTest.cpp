/*
 * Checks the rules for squads, line-ups, growth, prices and coaches against small, hand-made
 * accounts. The squad tests share a fixture that builds fourteen near-identical cards in the
 * static account data, and each test changes the few fields that its rule looks at. Since a card's
 * uid is also its first place, a changed formationPosition shows who has moved where. The
 * formation and player-detail tests need no account and run without the fixture.
 */
#include "club/squad/SquadRules.h"
#include "club/gameplan/FormationManager.h"
#include "club/gameplan/GamePlanSquadManager.h"
#include "club/gameplan/TacticManager.h"
#include "club/player/StatGrowth.h"
#include "club/player/UIRadarChartPro.h"
#include "club/squad/ServerSquadHelper.h"
#include "club/squad/SquadHandler.h"
#include "club/squad/SquadPrices.h"
#include "club/staff/StaffCatalogue.h"
#include "core/TestCards.h"
#include "core/config/GameValues.h"
#include "core/data/DataManager.h"
#include "season/reference/TOW.h"
#include "support/BuiltContent.h"
#include "support/Printers.h"

#include <QRectF>

#include <gtest/gtest.h>

namespace {

/// An account with fourteen centre-backs of overall 80, each with his place as his uid.
class SquadRulesTest : public testing::Test {
protected:
    // Places 0 to 10 are the eleven and 11 to 13 the substitutes. The staff data is initialised
    // again for each test, which lets a test cut down or replace the catalogue.
    SquadRulesTest()
    {
        StaffCatalogue::InitializeStaffData(BuiltContent::Load());
        DataManager::data = std::make_shared<DataStruct>();
        for (int place = 0; place < 14; ++place) {
            Player card = TestCard(QString("p%1_2025").arg(place), "CB", 80);
            card.uid = card.formationPosition = place;
            card.role = "Defender";
            Owned().players.push_back(std::make_shared<Player>(card));
        }
    }

    ~SquadRulesTest() override { DataManager::data.reset(); }

    static Squad& Owned() { return DataManager::data->squad; }
    static Player& Card(int uid) { return *SquadHandler::Find(uid); }
};

TEST_F(SquadRulesTest, ARemovedStarterIsReplacedByTheFirstSubstituteWhoIsNobodyInTheEleven)
{
    // Substitute 11 now shares the base id p4 with the starter who is leaving, and 12 shares p7
    // with another starter. Both are passed over, so 13 takes place 4.
    Card(11).id = "p4_2026";
    Card(12).id = "p7_icon";
    const auto remaining = ServerSquadHelper::Remove(Owned(), 4);
    ASSERT_TRUE(remaining);
    EXPECT_EQ(remaining->size(), 13u);
    EXPECT_EQ(remaining->back().formationPosition, 4);
    EXPECT_EQ(Card(13).formationPosition, 13) << "the account is untouched";
    EXPECT_FALSE(ServerSquadHelper::Remove(Owned(), 99));

    // Without 13 no substitute is eligible, so removing starter 4 is refused and the squad stays
    // at the thirteen cards left by the first removal.
    SquadHandler::Remove(13);
    EXPECT_FALSE(ServerSquadHelper::Remove(Owned(), 4));
    SquadHandler::Remove(4);
    EXPECT_EQ(Owned().players.size(), 13u);
    // An underscore at the very start leaves no base in front of it, and the id comes back whole.
    EXPECT_EQ(SquadRules::GetBaseId("_x"), "_x");
}

TEST_F(SquadRulesTest, ASecondCardOfAStarterMayOnlyTakeThatStartersPlace)
{
    // The shared name_en alone makes 11 and 3 the same footballer here, as their ids still differ.
    // Exchanging 11 with 3 sends the first one off, and exchanging 11 with 12 stays on the bench,
    // but exchanging 11 with 4 would field both. The order of the two cards makes no difference.
    Card(11).name_en = Card(3).name_en;
    EXPECT_FALSE(SquadRules::WouldFieldTwice(Owned(), Card(11), Card(3)));
    EXPECT_FALSE(SquadRules::WouldFieldTwice(Owned(), Card(11), Card(12)));
    EXPECT_TRUE(SquadRules::WouldFieldTwice(Owned(), Card(11), Card(4)));
    EXPECT_TRUE(SquadRules::WouldFieldTwice(Owned(), Card(4), Card(11)));
}

TEST_F(SquadRulesTest, UnavailableStartersSitOutWhileFitSubstitutesLastAndServeTheirTime)
{
    // Two starters are unavailable, but 13 is the one fit substitute. He takes place 2, and
    // starter 5 stays on the board despite his red card because nobody is left to replace him.
    Card(2).injury = 2;
    Card(5).redCard = 1;
    Card(11).injury = 1;
    Card(12).redCard = 1;
    SquadHandler::HandleInvalidPlayers();
    EXPECT_EQ(Card(13).formationPosition, 2);
    EXPECT_TRUE(Card(5).IsOnBoard());

    // The match is counted and the bans are served while 13 still holds place 2. Card 2 sits out,
    // so his injury falls from 2 to 1 and he gains no match. Card 5 was on the board and keeps his
    // red card, while 12 on the bench loses his.
    SquadHandler::HandleTotalMatch();
    SquadHandler::ResetOnbenchCard();
    SquadHandler::ResetOnbenchInjuries();
    SquadHandler::ResetSubstitutions();
    // The second call must change nothing: a repeated reset may not exchange the two cards again.
    SquadHandler::ResetSubstitutions();
    EXPECT_EQ(std::tuple(Card(2).formationPosition, Card(2).injury, Card(2).totalMatch), std::tuple(2, 1, 0));
    EXPECT_EQ(std::tuple(Card(13).totalMatch, Card(5).redCard, Card(12).redCard), std::tuple(1, 1, 0));
}

TEST_F(SquadRulesTest, StartersBelowTheTopLevelGainTheMatchsExperienceAndTheCoachsBoost)
{
    DataManager::data->facility.staff.trainingCoach.current = "coach";
    Card(1).role = "Forward";
    Card(2).level = Player::MaxLevel;
    // A coach who lists no boost for a role gives that role none.
    for (const auto& [boosts, defender, forward] : {std::tuple{std::vector{1, 2, 3, 4}, 7, 9}, {{1, 2}, 7, 5}}) {
        StaffCatalogue::TrainingCoaches = {{{.id = "coach"}, boosts}};
        // Experience adds up, so both cards start each round from zero.
        for (const int card : {0, 1})
            Card(card).xp = 0;
        // The match gives 5. With boosts 1, 2, 3, 4 the defender adds the second and reaches 7,
        // and the forward adds the fourth and reaches 9. With just 1, 2 the forward stays at 5.
        // Card 2 is at the top level and card 11 on the bench, so neither gains.
        SquadHandler::UpdatePlayerExpAfterMatch(5, 1);
        EXPECT_EQ((std::array{Card(0).xp, Card(1).xp, Card(2).xp, Card(11).xp}), (std::array{defender, forward, 0, 0}));
    }
}

TEST_F(SquadRulesTest, OverallsCountTheSlotThatTheLineUpLastShowed)
{
    GamePlanSquadManager lineUp;
    EXPECT_EQ(Card(10).BoardOverall(), 80);
    // The same centre-back falls from 80 to 52 once the line-up shows a formation whose slot 10
    // does not suit him.
    lineUp.SetCurrentFormation(Formation(FormationType::B_433));
    EXPECT_EQ(Card(10).BoardOverall(), 52);
    EXPECT_EQ(lineUp.view.onBoardPlayers[10].card.overallColor, QColor(Qt::red));
    EXPECT_EQ(lineUp.view.onBoardPlayers[1].card.overallColor, QColor(Qt::white));

    // The exchange alone leaves the board overall at 80. It drops to 52 when the squad event makes
    // the line-up show the new card in slot 10.
    SquadHandler::Swap(10, 11);
    EXPECT_EQ(Card(11).BoardOverall(), 80);
    DataManager::OnReciveSquad.Raise(Owned());
    EXPECT_EQ(Card(11).BoardOverall(), 52);
}

TEST_F(SquadRulesTest, TheTeamOfTheWeeksBonusIsAtLeastOneAndCapped)
{
    Player member = TestCard("member", "CB", 80);
    member.team = TOW::team = "Saipa";
    UseCards({member});
    // Four members at 2 percent of 80 give 6.4, cut to 6. Eleven would give 17.6 and are held at
    // 10, and one at 0.5 percent gives 0.4 and is raised to 1. The minimum does not apply without
    // members, where the bonus is 0.
    for (const auto& [percent, members, bonus] : {std::tuple{2.0, 4, 6}, {2.0, 11, 10}, {0.5, 1, 1}, {2.0, 0, 0}}) {
        TOW::percent = percent;
        EXPECT_EQ(GamePlanSquadManager::GetTOWOVerall(80, std::vector<QString>(members, "member")), bonus);
    }
}

TEST_F(SquadRulesTest, PricesComeOutToTheCoin)
{
    // A refill costs two for each missing point, less one at the stamina values listed here: 50
    // costs 100, while 98 costs 3 instead of 4.
    const std::set cheaper{33, 46, 47, 54, 60, 66, 72, 73, 79, 80, 85, 86, 91, 92, 93, 97, 98, 99};
    for (int stamina = 0; stamina <= 100; ++stamina)
        EXPECT_EQ(SquadPrices::Refill(stamina), 2 * (100 - stamina) - cheaper.contains(stamina)) << stamina;

    // Starting from the current values changes the sale multipliers and leaves the other settings
    // as they were.
    GameValuesParser values = GameValues::Get();
    values.sellPlayerMultiplier = {.Epic = 1, .Icons = 2};
    GameValues::Initialize({.gameValues = {{{"GameValues", Json::Write(values)}}}});
    for (const auto& [overall, price] : {std::pair{50, 654}, {80, 1243}, {100, 1718}, {110, 1980}})
        EXPECT_EQ(SquadPrices::Sale(overall, "Epic"), price);
    // The type's name is case-sensitive: "epic" does not get the Epic multiplier of 1 but comes
    // out at twice 1980.
    EXPECT_EQ(SquadPrices::Sale(110, "epic"), 3960);
}

TEST_F(SquadRulesTest, ComputerTeamsGetStrongerCoachesAsTheyGrowAndEveryOfferIsSound)
{
    const std::vector<HeadcoachDetails>& coaches = StaffCatalogue::Headcoaches;
    EXPECT_TRUE(std::ranges::is_sorted(coaches, {}, &HeadcoachDetails::TotalBoost));
    for (const HeadcoachDetails& coach : coaches)
        EXPECT_NO_THROW((coach.Tactic(), coach.Special(), coach.Rarity(), coach.PriceType())) << coach.id.toStdString();

    // The whole catalogue is checked before it is cut to ten, where the expected positions are
    // known. Shrinking a vector does not move its elements, and coaches is a reference to it, so
    // the addresses compared below stay valid.
    StaffCatalogue::Headcoaches.resize(10);
    for (const auto& [overall, index] : {std::pair{20, 0}, {76, 4}, {105, 8}, {130, 9}})
        EXPECT_EQ(StaffCatalogue::GetRandomHeadcoach(overall), &coaches[index]);
    StaffCatalogue::Headcoaches.clear();
    EXPECT_EQ(StaffCatalogue::GetRandomHeadcoach(130), nullptr);
}

TEST(Formations, NoCardOverlapsAnotherOrLeavesThePitch)
{
    for (const FormationType type : EnumValues<FormationType>()) {
        SCOPED_TRACE(EnumName(type).toStdString());
        std::vector<QRectF> cards;
        for (int slot = 0; slot < Player::StarterCount; ++slot) {
            // The pitch is the unit square and a spot is the centre of its card. Each card is
            // compared with those placed before it, which covers each pair once. Cards that merely
            // share an edge do not intersect.
            const FormationSpot spot = Formation(type).CurrentPlayerTransformPositoin(slot);
            QRectF card(0, 0, Formation::CardWidth, Formation::CardHeight);
            card.moveCenter({spot.x, spot.y});
            EXPECT_TRUE(QRectF(0, 0, 1, 1).contains(card));
            EXPECT_FALSE(FindIf(cards, [&](const QRectF& other) { return other.intersects(card); })) << slot;
            cards.push_back(card);
        }
    }
}

TEST(Formations, HavePersianNames)
{
    EXPECT_EQ(FormationManager::FormationToPersian(FormationType::A_343D), "343 دفاعی");
    EXPECT_EQ(FormationManager::FormationToPersian("d_424"), "424 استاندارد");
    EXPECT_EQ(FormationManager::FormationToPersian(FormationType::A_352A), "352 حمله‌ای");
    EXPECT_EQ(TacticManager::TacticTypeToPersian("TikitTaka"), "تیکی تاکا");
    // 24 names no formation, and the lookup must throw instead of returning an empty name.
    EXPECT_THROW(FormationManager::FormationToPersian(FormationType{24}), Error);
}

TEST(PlayerDetails, StatsGrowByPositionWithHalvesToEven)
{
    using enum PlayerOverallType;
    Player player = TestCard("back", "CB", 75);
    // For a centre-back, tackle grows by 5 and aggression by 4, while finishing stays at 40.
    player.overall = 70;
    player.level = Player::MaxLevel;
    player.overall_details = {{finishing, 40}, {aggression, 60}, {tackle, 70}};
    EXPECT_EQ(StatGrowth::ShownStats(player), (PlayerStats{{finishing, 40}, {aggression, 64}, {tackle, 75}}));
}

TEST(PlayerDetails, EveryRadarAxisWeighsItsStatsToOne)
{
    // With the same value in each stat, a weighted mean is that value whatever the weights, as
    // long as they add up to one. An axis away from 0.6 therefore has wrong weights, for a
    // goalkeeper or an outfield player.
    PlayerStats stats;
    for (const PlayerOverallType stat : EnumValues<PlayerOverallType>())
        stats[stat] = 69;
    for (const bool isGK : {false, true}) {
        UIRadarChartPro radar;
        radar.SetStats(stats, isGK);
        ASSERT_EQ(radar.values.size(), 6u);
        for (const float value : radar.values)
            EXPECT_NEAR(value, 0.6, 1e-5);
    }
}

} // namespace
