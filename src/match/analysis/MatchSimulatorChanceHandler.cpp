#include "match/analysis/MatchSimulatorChanceHandler.h"

#include "core/util/Utilities.h"
#include "engine/base/Lists.h"
#include "engine/reflect/EnumParser.h"

#include <span>

namespace {

// In both, each style beats the next, and the last beats the first.
enum class FormationStyle { Attack, Defense, Normal };
enum class TacticStyle { Offensive, Balanced, Defensive };

constexpr int StyleCount = 3;
constexpr int FormationsAdvised = 3;
constexpr int TacticsAdvised = 2;

/// The differences of overall at which the next band begins.
constexpr std::array BandEdges{5, 10, 20, 30, 40};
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

FormationStyle StyleOf(FormationType formation)
{
    const QString name = EnumName(formation);
    if (name.endsWith('A'))
        return FormationStyle::Attack;
    return name.endsWith('D') ? FormationStyle::Defense : FormationStyle::Normal;
}

TacticStyle StyleOf(TacticType tactic)
{
    if (tactic == TacticType::Bus || tactic == TacticType::Defence)
        return TacticStyle::Defensive;
    const bool attacks =
        tactic == TacticType::Shoot || tactic == TacticType::Attack || tactic == TacticType::HeavyAttack;
    return attacks ? TacticStyle::Offensive : TacticStyle::Balanced;
}

template <class Style>
int CounterEffect(Style self, Style opponent)
{
    if (self == opponent)
        return 0;
    return (static_cast<int>(self) + 1) % StyleCount == static_cast<int>(opponent) ? 1 : -1;
}

bool Suits(FormationStyle style, FormationStyle opponent, int band)
{
    if (band >= FarAhead)
        return style == FormationStyle::Attack;
    if (band > 0)
        return style != FormationStyle::Defense;
    if (band < 0 || opponent == FormationStyle::Attack)
        return style == FormationStyle::Defense;
    return opponent == FormationStyle::Normal || style == FormationStyle::Attack;
}

bool Suits(TacticStyle style, TacticStyle, int band)
{
    if (std::abs(band) >= FarAhead)
        return style == (band > 0 ? TacticStyle::Offensive : TacticStyle::Defensive);
    return band == 0 || style != (band > 0 ? TacticStyle::Defensive : TacticStyle::Offensive);
}

/// The best of the choices that suit the band; equal scores keep the order of the enumeration.
template <class Choice>
std::vector<Choice> Suggest(Choice opponent, int band, std::span<const Range> chances, int count)
{
    std::map<Choice, int> scores;
    std::vector<Choice> suited;
    for (const Choice choice : EnumValues<Choice>()) {
        const Range chance = chances[static_cast<int>(choice)];
        scores[choice] = Utilities::Random(chance.min, chance.max) + CounterEffect(StyleOf(choice), StyleOf(opponent));
        if (Suits(StyleOf(choice), StyleOf(opponent), band))
            suited.push_back(choice);
    }
    suited = SortedBy(suited, [&](Choice choice) { return -scores[choice]; });
    suited.resize(std::min(count, Count(suited)));
    return suited;
}

} // namespace

std::vector<FormationType> MatchSimulatorChanceHandler::SuggestCounterFormation(FormationType opponentFormation,
                                                                                int playerOverall, int opponentOverall)
{
    const int band = GetOverallDifferenceAdjustment(playerOverall, opponentOverall);
    return Suggest(opponentFormation, band, FormationChances, FormationsAdvised);
}

std::vector<TacticType> MatchSimulatorChanceHandler::SuggestCounterTactic(TacticType opponentTactic, int playerOverall,
                                                                          int opponentOverall)
{
    const int band = GetOverallDifferenceAdjustment(playerOverall, opponentOverall);
    return Suggest(opponentTactic, band, TacticChances, TacticsAdvised);
}

int MatchSimulatorChanceHandler::GetOverallDifferenceAdjustment(int playerOverall, int opponentOverall)
{
    const int difference = playerOverall - opponentOverall;
    const int band = Count(Filter(BandEdges, [&](int edge) { return std::abs(difference) >= edge; }));
    return difference < 0 ? -band : band;
}
