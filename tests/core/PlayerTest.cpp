/*
 * Covers what a card computes from its own fields and from the booster, skill and game value
 * tables. The fixture fills a small config and passes it to the three Initialize calls, which load
 * static tables; editing `config` in a test therefore has no effect until Initialize is called
 * again. Most tests then set fields of one centre back and check overall, stats, suspension,
 * chances or the exchange with the server. The numbers expected below follow from the bonuses in
 * that config.
 */
#include "core/TestCards.h"
#include "core/config/GameValues.h"
#include "core/model/Squad.h"
#include "core/players/BoosterManager.h"
#include "core/players/PlayerOverall.h"
#include "core/players/PlayerTypeHelper.h"
#include "core/players/SkillManager.h"

#include <gmock/gmock.h>

namespace {

using enum PlayerPositions;
using enum PlayerOverallType;
using testing::ElementsAre;

class PlayerTest : public testing::Test {
protected:
    PlayerTest()
    {
        config.gameValues.data["GameValues"] = R"({"adType": "adivery", "analyzeTime": 30,
            "playerUpgradeCosts": {"Standard": [100, 500], "Premium": [0]}})";
        // "wall" is listed under both Legendary and Regular with different bonuses. Both entries
        // are kept, and lookups by id must find this one, worth 3.
        config.booster.data["Legendary"] =
            R"([{"boosterId": "wall", "overall_bonus": 3, "target_positions": ["CB"], "stats": {"tackle": 5}}])";
        config.booster.data["Regular"] = R"([{"boosterId": "wall", "overall_bonus": 1, "target_positions": ["CB"]},
            {"boosterId": "dash", "overall_bonus": 2, "target_positions": ["ST"], "stats": {"speed": 4}}])";
        config.skill.data["skill"] =
            R"([{"skillId": "slide", "overall_bonus": 1, "target_positions": ["CB"], "stats": {"tackle": 2}}])";
        GameValues::Initialize(config);
        BoosterManager::Initialize(config);
        SkillManager::Initialize(config);
    }

    GameConfig config;
    Player player = TestCard("stopper", "CB", 80);
};

TEST_F(PlayerTest, ABrokenEntryIsNamedAndReplacesNothing)
{
    // An empty list is valid and "{}" is not. Legendary is changed too, to show that the good part
    // of a failed load is not taken over: all 3 earlier boosters remain.
    config.booster.data["Legendary"] = "[]";
    config.booster.data["Regular"] = "{}";
    EXPECT_THAT([&] { BoosterManager::Initialize(config); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("'Regular'")));
    EXPECT_EQ(BoosterManager::Data.size(), 3U);

    for (const char* entry : {R"({"adType": "None"})", "{}", "null"}) {
        config.gameValues.data["GameValues"] = entry;
        EXPECT_THROW(GameValues::Initialize(config), Error) << entry;
    }
    EXPECT_EQ(GameValues::Get().analyzeTimer, 30);
    EXPECT_EQ(GameValues::Get().adType, AdType::Adivery);
}

TEST_F(PlayerTest, OverallGrowsWithLevelAndWithBonusesForTheMainPosition)
{
    player.overall = 70;
    player.max_overall = 90;
    player.level = 13;
    player.boosters = {"wall", "", "dash", "unknown"};
    player.skills = {"slide"};
    // Level 13 of 25 covers 0.52 of the 20 points between 70 and 90, which is 10.4: the whole 10
    // goes into the base, and 0.4 is the progression.
    EXPECT_EQ(player.BaseOverall(), 80);
    EXPECT_NEAR(player.OverallProggression(), 0.4, 1e-4);
    // 80 + 3 from "wall" + 1 from "slide". "dash" targets ST and gives a CB nothing, and the empty
    // and unknown ids are passed over.
    EXPECT_EQ(player.Overall(), 84);
}

TEST_F(PlayerTest, EffectiveStatsFollowThePositionAndTheCurrentSlots)
{
    player.overall_details = {{tackle, 50}, {jump, 130}, {curve, 1}};
    // In his own position the stats are unchanged, except that 130 is cut to the limit of 120.
    EXPECT_EQ(player.GetEffectiveStats(CB), (PlayerStats{{tackle, 50}, {jump, 120}, {curve, 1}}));
    // A CB keeps 0.65 of his value as ST, the ratio seen in 52 of 80 below; 50 * 0.65 = 32.5 is
    // truncated to 32.
    EXPECT_EQ(player.GetEffectiveStats(ST)[tackle], 32);
    EXPECT_EQ(player.GetEffectiveStats(LW)[curve], 1);

    player.boosters = {"wall", "dash"};
    player.skills = {"slide"};
    // Tackle is 50 + 5 + 2. Speed comes from "dash" although its target is ST: stats count in any
    // position, unlike the overall bonus.
    EXPECT_EQ(player.GetEffectiveStats(CB), (PlayerStats{{tackle, 57}, {speed, 4}, {jump, 120}, {curve, 1}}));

    EXPECT_EQ(PlayerOverall::Overall(CB, ST, 80), 52);
    EXPECT_EQ(PlayerOverall::Overall(LB, ST, 100), 55);
    // The factors are not symmetric: LB to ST keeps 0.55, ST to LB 0.70.
    EXPECT_EQ(PlayerOverall::Overall(ST, LB, 80), 56);
}

TEST_F(PlayerTest, EveryLevelOfOneGainCostsWhatTheFirstDoes)
{
    struct Case {
        const char* rarity;
        int gain, levels, xpLeft;
    };
    // The price of the level held at the start, 100, applies to the whole gain, so 250 buys 2
    // levels and leaves 50, and the 500 is not used. 9001 would buy 90 levels but stops at 25, and
    // the xp left is just the remainder of 1. A price of 0 buys nothing and must not be divided
    // by.
    for (const Case& row : {Case{"Standard", 99, 0, 99}, Case{"Standard", 250, 2, 50}, Case{"Standard", 9001, 25, 1},
                            Case{"Premium", 250, 0, 250}}) {
        Player card = TestCard("card", "CB", 80, row.rarity);
        EXPECT_EQ(card.UpgradePlayer(row.gain), row.levels) << row.gain;
        EXPECT_EQ(std::pair(card.level, card.xp), std::pair(row.levels, row.xpLeft));
    }
}

TEST_F(PlayerTest, TwoYellowsInAMatchOrThreeInAllSuspend)
{
    player.HandleYellowCard();
    EXPECT_EQ(player.redCard, 0);
    player.HandleYellowCard();
    EXPECT_EQ(std::tuple(player.yellowCard, player.redCard, player.ingameRC), std::tuple(2, 1, 1));

    player.ResetIngameCards();
    player.ResetOnBenchCards();
    player.HandleYellowCard();
    // The yellow count survives both resets, so this third card completes the three and returns it
    // to 0. It is the first of a new match, hence no ingameRC.
    EXPECT_EQ(std::tuple(player.yellowCard, player.redCard, player.ingameRC), std::tuple(0, 1, 0));
}

TEST_F(PlayerTest, ChancesAreTruncatedInSinglePrecision)
{
    // The chance is what stamina lacks to 100, held between 10 and 100. At 60 it is 39 and not 40,
    // because 1 - 0.6 in single precision falls just short of 0.4 and is then truncated.
    for (const auto& [left, chance] : {std::pair{100, 10}, {95, 10}, {60, 39}, {50, 50}, {-20, 100}}) {
        player.stamina = left;
        EXPECT_EQ(player.InjuryChance(), chance);
    }
    EXPECT_EQ(TestCard("striker", "ST", 80).GoalChance(), 80);
    EXPECT_EQ(TestCard("striker", "ST", 80).AssistChance(), 52);
    EXPECT_EQ(TestCard("keeper", "GK", 80).GoalChance(), 0);
}

TEST_F(PlayerTest, AServerCardIsMergedOverItsRecordAndKeepsAnUnknownId)
{
    player.boosters = {"wall"};
    UseCards({player});

    const PlayerPtr known = Player::FromServer({.id = "stopper", .level = 99, .boosters = {"dash", "wall", "", {}}});
    // The record's own booster comes first, the server's follow without the repeated "wall", and
    // the number of slots stays 4.
    EXPECT_THAT(known->boosters, ElementsAre("wall", "dash", "", ""));
    EXPECT_EQ(known->level, 25);

    const PlayerStruct lost{123456789012345678, "gone", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, {"dash"}, {""}};
    const PlayerPtr standIn = Player::FromServer(lost);
    EXPECT_EQ(standIn->name_en, PlayersHolder::FallbackId);
    EXPECT_EQ(Json::Write(standIn->ToServer()), Json::Write(lost));
}

TEST_F(PlayerTest, SquadOverallCountsTheStartersAndTheFirstTwelveOfTheBench)
{
    Squad squad;
    // Filled from the last place to the first, so the order of the list cannot stand in for the
    // place. Places 23 to 25 hold 99 and would raise the sum if they were counted.
    for (int place = 25; place >= 0; --place) {
        squad.players.push_back(Player::CreateNew(TestCard("card", "CM", place < 23 ? 50 : 99)));
        squad.players.back()->formationPosition = place;
    }
    EXPECT_EQ(squad.FormationOverall(), 11 * 50);
    EXPECT_EQ(squad.SquadOverall(), 23 * 50);
}

TEST(PlayerTypeHelperTest, IgnoresCaseAndFallsBackToStandard)
{
    EXPECT_EQ(PlayerTypeHelper::CardType("legendary"), "افسانه‌ای");
    EXPECT_EQ(PlayerTypeHelper::CardTypeColor("Special"), QColor(0, 122, 255));
    // An unknown name gets the colour of Standard instead of failing.
    EXPECT_EQ(PlayerTypeHelper::CardTypeColorToHex("no such"), "#B0B0B0");
}

} // namespace
