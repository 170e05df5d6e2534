/*
 * Scores the formations or tactics that suit the gap in strength and returns the best few. The gap
 * first becomes a band, from which `Suits` decides what is let in. What is let in draws a base
 * from its range and gains or loses a point by how its style meets the opponent's; formations also
 * add their chemistry with a suggested tactic. `Best` then sorts the scores and cuts the list.
 */
#include "match/analysis/MatchSimulatorChanceHandler.h"

#include "core/util/Utilities.h"
#include "engine/base/Lists.h"
#include "engine/reflect/EnumParser.h"
#include "match/FormationStyle.h"

namespace {

/// As with formations, each style beats the next, and the last beats the first.
enum class TacticStyle { Offensive, Balanced, Defensive };

constexpr int StyleCount = 3;
constexpr int FormationsAdvised = 3;
constexpr int TacticsAdvised = 2;

/// The differences of overall at which the next band begins.
constexpr std::array BandEdges{5, 10, 20, 30, 40};
// A band, not a number of points: it is reached at a difference of 20, the third edge.
constexpr int FarAhead = 3;

struct Range {
    int min = 0;
    int max = 0;
};

// clang-format off
/// In the order of `FormationType`: the defensive, the plain and the attacking variant of each shape.
constexpr Range FormationChances[] = {
    {-1, 2}, {-1, 3}, {-2, 4}, // 343
    {-1, 2}, {-1, 3}, {-2, 4}, // 361
    {-2, 2}, {-1, 3}, {-2, 4}, // 433
    {-2, 2}, {-1, 3}, {-2, 3}, // 442
    {-2, 2}, {-1, 3}, {-2, 3}, // 451
    {-2, 2}, {-1, 3}, {-2, 3}, // 532
    {-1, 2}, {-1, 3}, {-2, 4}, // 424
    {-1, 2}, {-1, 3}, {-2, 4}, // 352
};
// clang-format on

constexpr Range TacticChances[] = {
    {-1, 1}, // Bus
    {-1, 2}, // Defence
    {-2, 3}, // CounterAttack
    {-1, 3}, // LongPass
    {0, 2},  // ShortPass
    {-1, 2}, // Cross
    {-1, 3}, // Shoot
    {-2, 4}, // Attack
    {-3, 6}, // HeavyAttack
    {-3, 3}, // Pressing
    {-2, 3}, // TikitTaka
};

TacticStyle GetTacticStyle(TacticType tactic)
{
    if (tactic == TacticType::Bus || tactic == TacticType::Defence)
        return TacticStyle::Defensive;
    const bool attacks =
        tactic == TacticType::Shoot || tactic == TacticType::Attack || tactic == TacticType::HeavyAttack;
    // CounterAttack, both passes, Cross, Pressing and TikitTaka are what is left for Balanced.
    return attacks ? TacticStyle::Offensive : TacticStyle::Balanced;
}

template <class Style>
int CounterEffect(Style self, Style opponent)
{
    if (self == opponent)
        return 0;
    // Offensive (0) beats Balanced (1), and Defensive (2) wraps round to beat Offensive, as (2 +
    // 1) % 3 is 0. Balanced against Offensive gives 2, not 0, and so -1.
    return (static_cast<int>(self) + 1) % StyleCount == static_cast<int>(opponent) ? 1 : -1;
}

int FormBaseChance(FormationType formation)
{
    // The value of the enumeration is the index, so a new formation needs its row at the same
    // place in the table.
    const auto [min, max] = FormationChances[static_cast<int>(formation)];
    return Utilities::Random(min, max);
}

int BaseTacticChance(TacticType tactic)
{
    const auto [min, max] = TacticChances[static_cast<int>(tactic)];
    return Utilities::Random(min, max);
}

int FormCounterEffect(FormationType self, FormationType opponent)
{
    return CounterEffect(GetFormationStyle(self), GetFormationStyle(opponent));
}

int BaseCounterEffect(TacticType self, TacticType opponent)
{
    return CounterEffect(GetTacticStyle(self), GetTacticStyle(opponent));
}

bool Suits(FormationStyle style, FormationStyle opponent, int band)
{
    if (band >= FarAhead)
        return style == FormationStyle::Attack;
    if (band > 0)
        return style != FormationStyle::Defense;
    // Any deficit, even a band of -1, leaves only defensive formations. So does an attacking
    // opponent when the teams are level.
    if (band < 0 || opponent == FormationStyle::Attack)
        return style == FormationStyle::Defense;
    // Level teams from here on: a normal opponent lets in every style, a defensive one only
    // attacking formations.
    return opponent == FormationStyle::Normal || style == FormationStyle::Attack;
}

bool Suits(TacticStyle style, int band)
{
    if (std::abs(band) >= FarAhead)
        return style == (band > 0 ? TacticStyle::Offensive : TacticStyle::Defensive);
    // Bands of 1 and 2 shut out one style only: 2 drops Defensive, -2 drops Offensive, and 0 keeps
    // all three.
    return band == 0 || style != (band > 0 ? TacticStyle::Defensive : TacticStyle::Offensive);
}

/// The best first; equal scores keep the order of the enumeration.
template <class Choice>
std::vector<Choice> Best(const std::map<Choice, int>& scores, int count)
{
    // The map gives its keys in the order of the enumeration, and negating the score puts the
    // highest first.
    std::vector<Choice> best = SortedBy(Map(scores, [](const auto& entry) { return entry.first; }),
                                        [&](Choice choice) { return -scores.at(choice); });
    // The minimum keeps the resize from padding the list with default values when fewer choices
    // were scored than asked for.
    best.resize(std::min(count, Count(best)));
    return best;
}

} // namespace

std::vector<FormationType> MatchSimulatorChanceHandler::SuggestCounterFormation(FormationType opponentFormation,
                                                                                int playerOverall, int opponentOverall)
{
    const int band = GetOverallDifferenceAdjustment(playerOverall, opponentOverall);
    std::map<FormationType, int> scores;
    for (const FormationType formation : EnumValues<FormationType>()) {
        if (Suits(GetFormationStyle(formation), GetFormationStyle(opponentFormation), band))
            scores[formation] = FormBaseChance(formation) + FormCounterEffect(formation, opponentFormation) +
                                GetTeamChemistryBonus(formation, SuggestTacticForFormation(formation));
    }
    return Best(scores, FormationsAdvised);
}

std::vector<TacticType> MatchSimulatorChanceHandler::SuggestCounterTactic(TacticType opponentTactic, int playerOverall,
                                                                          int opponentOverall)
{
    const int band = GetOverallDifferenceAdjustment(playerOverall, opponentOverall);
    std::map<TacticType, int> scores;
    for (const TacticType tactic : EnumValues<TacticType>()) {
        // Unlike with formations, the opponent's choice has no say in what is let in, only in the
        // score.
        if (Suits(GetTacticStyle(tactic), band))
            scores[tactic] = BaseTacticChance(tactic) + BaseCounterEffect(tactic, opponentTactic);
    }
    return Best(scores, TacticsAdvised);
}

int MatchSimulatorChanceHandler::GetOverallDifferenceAdjustment(int playerOverall, int opponentOverall)
{
    const int difference = playerOverall - opponentOverall;
    // Counts the edges reached: a lead of 12 passes 5 and 10 and gives 2, a deficit of 12 gives
    // -2, and up to 4 points either way give 0.
    const int band = Count(Filter(BandEdges, [&](int edge) { return std::abs(difference) >= edge; }));
    return difference < 0 ? -band : band;
}
