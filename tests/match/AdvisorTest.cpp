/*
 * Checks the match advice through its results: the band for a difference in strength, and the
 * formations and tactics suggested against an opponent. Suggestions are drawn at random, so the
 * tests draw many times from one pairing. They then judge what turned up, as a set of styles or as
 * counts.
 */
#include "engine/base/Lists.h"
#include "engine/reflect/EnumParser.h"
#include "match/analysis/MatchSimulatorChanceHandler.h"

#include <gtest/gtest.h>

namespace {

using namespace MatchSimulatorChanceHandler;

constexpr int Draws = 400;

TEST(Advisor, TheBandsAreSymmetric)
{
    // The leads sit on both sides of a step: 4 still gives 0 and 5 gives 1, 19 gives 2 and 20
    // gives 3. Swapping the sides must turn the sign and nothing else.
    const std::pair<int, int> bands[] = {{0, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}, {39, 4}, {40, 5}};
    for (const auto& [lead, band] : bands) {
        EXPECT_EQ(GetOverallDifferenceAdjustment(50 + lead, 50), band);
        EXPECT_EQ(GetOverallDifferenceAdjustment(50, 50 + lead), -band);
    }
}

TEST(Advisor, TheLeadAndTheOpponentDecideWhichFormationsAreAdvised)
{
    const auto styles = [](FormationType opponent, int lead) {
        std::set<char> seen;
        for (int draw = 0; draw < Draws; ++draw) {
            const auto advice = SuggestCounterFormation(opponent, 70 + lead, 70);
            EXPECT_EQ(std::set(advice.begin(), advice.end()).size(), 3u);
            // The last character tells the style: B_442A gives A, while B_442 ends in a digit and
            // gives N.
            for (const QString& name : Map(advice, EnumName<FormationType>))
                seen.insert(name.back().isLetter() ? name.back().toLatin1() : 'N');
        }
        return std::string(seen.begin(), seen.end());
    };
    EXPECT_EQ(styles(FormationType::B_442A, 20), "A");
    EXPECT_EQ(styles(FormationType::B_442, 5), "AN");
    EXPECT_EQ(styles(FormationType::B_442D, -5), "D");
    EXPECT_EQ(styles(FormationType::B_442D, 0), "A");
    EXPECT_EQ(styles(FormationType::B_442A, 0), "D");
    EXPECT_EQ(styles(FormationType::B_442, 0), "ADN");
}

TEST(Advisor, TheLeadDecidesWhichTacticsAreAdvisedAndCountersComeUpMore)
{
    using enum TacticType;
    const auto counts = [](TacticType opponent, int lead) {
        std::map<TacticType, int> seen;
        for (int draw = 0; draw < Draws; ++draw) {
            for (const TacticType tactic : SuggestCounterTactic(opponent, 70 + lead, 70))
                ++seen[tactic];
        }
        return seen;
    };
    // Comparing whole maps also rules out a third tactic: each of the 400 draws must hold both Bus
    // and Defence.
    EXPECT_EQ(counts(Cross, -25), (std::map<TacticType, int>{{Bus, Draws}, {Defence, Draws}}));
    EXPECT_EQ(counts(Cross, 25).size(), 3u);
    EXPECT_FALSE(counts(Attack, 10).contains(Defence));
    EXPECT_FALSE(counts(Cross, -10).contains(HeavyAttack));
    EXPECT_GT(counts(Cross, 0)[Attack], 2 * counts(Bus, 0)[Attack]);
}

} // namespace
