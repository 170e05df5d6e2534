/*
 * Checks the rules of a live match by calling them directly with tables of hand-computed inputs
 * and results, without playing a match. The tables run from a player's stats, the carrier's choice
 * and the team's shape to the shoot-out, kits and badges. The tests share no fixture, so a case
 * can be added or changed without touching the others. The one test here that samples a random
 * choice seeds the generator first.
 */
#include "match/realtime/MatchStatistics.h"
#include "match/realtime/pitch/TeamShape.h"
#include "match/realtime/play/PlayerActionDecider.h"
#include "match/realtime/play/PlayerStatModifiers.h"
#include "match/realtime/play/ShootingSystem.h"
#include "match/realtime/restarts/PenaltyShootout.h"
#include "match/screens/BadgeSpacing.h"
#include "match/screens/MatchKits.h"

#include "engine/base/Random.h"
#include "engine/reflect/EnumParser.h"

#include <gmock/gmock.h>

using enum PlayerPositions;

TEST(MatchRules, StatsBecomeTheNumbersOfThePitch)
{
    using namespace PlayerStatModifiers;
    using enum PlayerOverallType;
    const PlayerStats none;
    // The same keeper is asked twice below, so the two results differ only through the other
    // arguments: 0.6032 for 0.7 and 300, but 0.32 for 1 and 150.
    const PlayerStats keeper{{gk_saving, 80}, {gk_reflex, 80}, {goalkeeping_awareness, 80}};
    const PlayerStats shooter{{shot_accuracy, 65}, {curve, 65}, {finishing, 65}, {shot_power, 120}};
    const std::vector<std::pair<float, float>> cases{
        {GetPassSuccessBonus(none), -0.1f},
        {GetShootDecisionBonus(none), -0.125f},
        {GetDodgeChance(none), 0.05f},
        {GetCrossSuccessChance(none), 0.35f},
        {GetShootAccuracy(none), 1},
        {GetFoulChance(none), 0.15f},
        {GetYellowCardChance(none), 0.25f},
        {GetPlayerSpeed(none), 92.5f},
        {GetDribbleDistanceMultiplier({{dribbling, 80}, {ball_control, 70}, {speed, 90}}), 0.79f},
        {GetSaveChance(keeper, 0.7f, 300), 0.6032f},
        {GetSaveChance(keeper, 1, 150), 0.32f},
        {GetShotPower(shooter), 1},
        {ShootingSystem::OnTargetChance(shooter, 100), 1},
        {ShootingSystem::OnTargetChance(shooter, 400), 0.4f},
        {ShootingSystem::OnTargetChance(shooter, 550), 0.16f},
    };
    // The pairs carry no names, so a failure reports the index, counted from 0: case 7 is
    // GetPlayerSpeed.
    for (std::size_t index = 0; index < cases.size(); ++index)
        EXPECT_NEAR(cases[index].first, cases[index].second, 1e-4) << "case " << index;
}

TEST(MatchRules, TheCarrierChoosesByWhereHeStands)
{
    struct Case {
        DecisionContext context;
        double shoot;
        double pass;
    };
    // The two shares need not add up to 1, since other actions take the rest. With the tuning
    // below, the one-on-one at x 350 is halfway from 200 to 500, so the shot gets 0.2 + 0.6 * 0.5
    // = 0.5. The keeper at 199 is one unit short of the zone and never shoots, and the case at
    // -500 mirrors the one at 500 for a side attacking left.
    const std::vector<Case> cases{
        {{.carrierPos = GK, .ball = {199, 0}}, 0, 0.95},
        {{.carrierPos = ST, .ball = {500, 0}}, 0.8, 0.02},
        {{.carrierPos = ST, .ball = {-500, 0}, .attackingDir = -1}, 0.8, 0.02},
        {{.carrierPos = ST, .ball = {200, 300}}, 0, 1},
        {{.carrierPos = CB, .ball = {350, 0}, .isOneOnOne = true}, 0.5, 0},
        {{.carrierPos = ST, .ball = {470, -220}, .isOneOnOne = true}, 0.05, 0.9},
    };
    // The zone opens at x 200, and the chance of a shot grows from 0.2 there to 0.8 on the goal line.
    const MatchTuning tuning{.shootingZoneStartRatio = 0.4f, .baseMinShootChance = 0.2f, .baseMaxShootChance = 0.8f};
    // A share of 0.5 over 4000 draws has a standard error of about 0.008, which the tolerance of
    // 0.02 has to cover. Fewer draws would need a wider tolerance.
    constexpr int Draws = 4000;
    Random::Seed(1);
    for (const auto& [context, shoot, pass] : cases) {
        std::map<PlayerActionDecider::Action, double> shares;
        for (int draw = 0; draw < Draws; ++draw)
            shares[PlayerActionDecider::Decide(context, tuning)] += 1.0 / Draws;
        // Indexing the map gives 0 for an action that was never drawn, so an expected share of 0
        // needs no case of its own.
        EXPECT_NEAR(shares[PlayerActionDecider::Action::Shoot], shoot, 0.02) << context.ball.x();
        EXPECT_NEAR(shares[PlayerActionDecider::Action::Pass], pass, 0.02) << context.ball.x();
    }
}

TEST(MatchRules, PlayersAreDrawnToTheBallAsTheirPositionAsks)
{
    struct Case {
        PlayerPositions position;
        QVector2D base;
        TeamShape::Situation situation;
        QVector2D target;
    };
    // The first centre-back takes a quarter of the ball's y, 100 to 25, and advances from -300 to
    // -102.5. With holdsGround the midfielder stays at his base although the ball is 300 behind
    // him. The keeper keeps his x while defending, and comes 20 out, from 470 to 450, when his
    // side does not defend.
    const std::vector<Case> cases{
        {CB, {-300, 0}, {.ball = {155, 100}}, {-102.5f, 25}},
        {CB, {300, 0}, {.ball = {-155, 100}, .attacksRight = false, .isDefending = true}, {90, 25}},
        {CM, {-100, 0}, {.ball = {-400, 0}, .holdsGround = true}, {-100, 0}},
        {ST, {-50, 0}, {.ball = {-400, 0}, .isDefending = true}, {0, 0}},
        {LW, {-100, 200}, {.ball = {55, -200}}, {60, 190}},
        {GK, {-470, 0}, {.ball = {400, 300}, .isDefending = true}, {-470, 40}},
        {GK, {470, 0}, {.ball = {-400, 300}, .attacksRight = false}, {450, 12}},
    };
    for (const auto& [position, base, situation, target] : cases) {
        // The Player lists CM in every case. The position under test is the second argument.
        const MatchVisualPlayer player(std::make_shared<Player>(Player{.positions = {"CM"}}), position, base);
        EXPECT_LT(TeamShape::CalculateTargetPosition(player, base, situation, 0).distanceToPoint(target), 0.01f)
            << EnumName(position).toStdString();
    }
}

// The round counts from 0, and the kick, 0 or 1, has already been taken. At 3-0 in round 2 after
// kick 1, both sides have two of their five kicks left, and 0 + 2 cannot reach 3.
TEST(MatchRules, AShootoutEndsWhenASideIsOutOfReach)
{
    // Goals of the first side and of the second, the round and the kick in it.
    for (const auto [first, second, round, sub] : {std::array{3, 0, 2, 1}, {0, 3, 3, 0}, {4, 3, 4, 1}, {5, 6, 7, 1}})
        EXPECT_TRUE(PenaltyShootout::IsShootoutDecided(first, second, round, sub)) << first << second << round;
    // Here the side behind can still answer: at 4-3 in round 4 after kick 0 the second side has
    // its fifth kick to come, and at 6-5 in round 6 it has yet to kick. Only the first array names
    // its type, from which the type of the whole list is deduced.
    for (const auto [first, second, round, sub] : {std::array{2, 0, 1, 0}, {4, 3, 4, 0}, {4, 4, 4, 1}, {6, 5, 6, 0}})
        EXPECT_FALSE(PenaltyShootout::IsShootoutDecided(first, second, round, sub)) << first << second << round;
}

TEST(MatchRules, StatisticsOfNothingAreNotDividedByZero)
{
    // Without any possession the split reads as even, while without any passes the completion
    // reads as none.
    EXPECT_EQ(MatchStatistics().PossessionPercentage(true), 50);
    EXPECT_EQ(MatchStatistics().PassCompletionPercentage(false), 0);
}

TEST(MatchRules, KitsClashNeitherWithEachOtherNorWithTheGrass)
{
    const QString red = "#d8232f", maroon = "#b3122b", green = "#12934a", yellow = "#fad51e", white = "#f5f7fa";
    const auto kits = [](const std::vector<QString>& home, const std::vector<QString>& away) {
        const MatchKits chosen = MatchKits::Choose(home, away);
        return std::pair{chosen.home.name(), chosen.away.name()};
    };
    // Each side takes its first colour that fits, the home side choosing before the away side.
    // Maroon is too near the red already chosen, so the away side moves on to yellow. When a list
    // runs out, white stands in, and the blue #1747b5 if white is taken too.
    EXPECT_EQ(kits({red, white}, {maroon, yellow}), std::pair(red, yellow));
    EXPECT_EQ(kits({green, yellow}, {red}), std::pair(yellow, red));
    EXPECT_EQ(kits({red}, {maroon, green}), std::pair(red, white));
    EXPECT_EQ(kits({}, {white}), std::pair(white, QString("#1747b5")));
    // Both greens are too near the grass, and both clubs' second colour is white.
    EXPECT_EQ(kits({"#12934a", white}, {"#0b5d36", white}), std::pair(white, QString("#1747b5")));
}

TEST(MatchRules, ACrowdOfBadgesOpensOutAroundTheCarrier)
{
    // The line of a shoot-out, and one player far from it.
    std::vector<QVector2D> positions;
    // Steps of 9.5 from -90 to 81 give 19 players, far closer together than the 32 asked for
    // below.
    for (float y = -90; y < 90; y += 9.5f)
        positions.emplace_back(0, y);
    positions.emplace_back(400, 0);

    BadgeSpacing spacing;
    std::vector<QVector2D> places;
    // One second of frames on the same BadgeSpacing gives the badges time to part. Only the last
    // places are checked.
    for (int frame = 0; frame < 60; ++frame)
        places = spacing.Places(positions, 0, 1.0f / 60);

    // Index 0 was passed as the carrier, so his badge must stay exactly on him while the others
    // make way. The last player has nobody near him and must not be moved either.
    EXPECT_EQ(places.front(), positions.front());
    EXPECT_EQ(places.back(), positions.back());
    for (std::size_t a = 0; a < places.size(); ++a) {
        for (std::size_t b = 0; b < a; ++b)
            EXPECT_GT(places[a].distanceToPoint(places[b]), 32) << a << " and " << b;
    }
}
