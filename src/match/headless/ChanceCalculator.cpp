/*
 * Computes how many chances an attacking side gets and what share of them it scores. Both figures
 * start from the effective overalls of the two teams. The number of chances sums points for
 * strength, difference and style, scales and clamps the sum, and varies it at random; the share
 * needs only the tactic and the difference. Effective overalls contain draws of their own, so two
 * calls for the same teams may differ.
 */
#include "match/headless/ChanceCalculator.h"

#include "club/gameplan/GamePlanSquadManager.h"
#include "club/staff/StaffCatalogue.h"
#include "core/data/DataManager.h"
#include "match/FormationStyle.h"

namespace {

constexpr int ClearAdvantage = 6;
constexpr int MismatchBonus = 2;

constexpr float FactorPerPoint = 0.01f;
constexpr float LowestFactor = 0.4f;
constexpr float HighestFactor = 1.8f;
constexpr int FewestExpectedChances = 3;
constexpr int FewestChances = 2;

constexpr float RatePerPoint = 0.001f;
constexpr float LowestRate = 0.015f;
constexpr float HighestRate = 0.18f;

// The bonus counts only when the advantage is clear, while the conversion base is part of every
// scoring rate.
struct TacticProfile {
    int differenceBonus;
    float conversionBase;
};

TacticProfile ProfileOf(TacticType tactic)
{
    switch (tactic) {
    case TacticType::Bus:
        return {1, 0.05f};
    case TacticType::Defence:
        return {2, 0.065f};
    case TacticType::LongPass:
    case TacticType::ShortPass:
        return {3, 0.07f};
    case TacticType::Cross:
        return {4, 0.07f};
    case TacticType::Shoot:
    case TacticType::Attack:
        return {5, 0.08f};
    case TacticType::HeavyAttack:
        return {6, 0.085f};
    case TacticType::TikitTaka:
        return {4, 0.065f};
    // CounterAttack and Pressing come here.
    default:
        return {3, 0.065f};
    }
}

struct ExtraChances {
    int fewest;
    int most;
};

/// In the order of `FormationStyle`.
constexpr ExtraChances ExtraChancesOfStyle[] = {{2, 5}, {1, 2}, {2, 3}};

/// From 6 at an overall of 46, rising by 24 over 74 points.
int GetBaseChance(int overall)
{
    // The upper clamp ends the rise at 26, as 24 * 64 / 74 is cut to 20.
    return 6 + 24 * (std::clamp(overall, 46, 110) - 46) / 74;
}

int GetBonuses(const CompetitionTeamShell& attacking, const CompetitionTeamShell& defending)
{
    int bonus = GetTeamChemistryBonus(attacking.FormationType, attacking.TacticType);
    if (GetFormationStyle(attacking.FormationType) == FormationStyle::Attack &&
        GetFormationStyle(defending.FormationType) == FormationStyle::Defense)
        bonus += MismatchBonus;
    // Independent of the check above, so a side that meets both conditions gets 4 points.
    if (attacking.TacticType == TacticType::HeavyAttack && defending.TacticType == TacticType::Bus)
        bonus += MismatchBonus;
    return bonus;
}

/// Null when the team has none.
const HeadcoachDetails* CoachOf(const CompetitionTeamShell& team)
{
    if (team.IsPlayer())
        return StaffCatalogue::GetCurrentHeadcoach(DataManager::data->facility.staff);
    // A computer team with no coach named still gets one, chosen from its plain overall.
    if (team.HeadCoach.isEmpty())
        return StaffCatalogue::GetRandomHeadcoach(team.Overall);
    return StaffCatalogue::GetHeadcoachById(team.HeadCoach);
}

} // namespace

int ChanceCalculator::CalculateGoalChances(const CompetitionTeamShell& attacking,
                                           const CompetitionTeamShell& defending) const
{
    const int attack = GetEffectiveOverall(attacking);
    const int defence = GetEffectiveOverall(defending);
    const int diff = attack - defence;
    const int sum = GetBaseChance(attack) + GetDifferenceChance(diff, attacking) + GetBonuses(attacking, defending) -
                    GetBaseChance(defence) / 3;
    // Reaches its limits at 60 points behind and 80 ahead.
    const float factor = std::clamp(1 + FactorPerPoint * static_cast<float>(diff), LowestFactor, HighestFactor);
    const int expected =
        std::clamp(static_cast<int>(factor * static_cast<float>(sum)), FewestExpectedChances, MostExpectedChances);
    // A difference of 10 and a sum of 21 give 1.1 * 21, cut to 23, then a spread of 4 and a result
    // from 19 to 27. The + 1 below is there because `Next` leaves out its upper bound.
    const int spread = expected / 5;
    return std::max(FewestChances, expected + _random.Next(-spread, spread + 1));
}

float ChanceCalculator::GetGoalConversionRate(const CompetitionTeamShell& attacking,
                                              const CompetitionTeamShell& defending) const
{
    const int attack = GetEffectiveOverall(attacking);
    const auto diff = static_cast<float>(attack - GetEffectiveOverall(defending));
    // With Attack and a lead of 20 the rate is 0.08 + 0.001 * 20 = 0.1.
    return std::clamp(ProfileOf(attacking.TacticType).conversionBase + RatePerPoint * diff, LowestRate, HighestRate);
}

int ChanceCalculator::GetEffectiveOverall(const CompetitionTeamShell& team) const
{
    const HeadcoachDetails* coach = CoachOf(team);
    // Without a coach the plain overall stands, and the squad's figure at the end is not added
    // either.
    if (!coach)
        return team.Overall;

    int overall = team.Overall + coach->TotalBoost() / 3;
    // `Next(0, 2)` gives 0 or 1, so the coach's favoured tactic and a special type are each worth
    // a point at most.
    if (team.TacticType == coach->Tactic())
        overall += _random.Next(0, 2);
    if (coach->Special() != SpecialType::None)
        overall += _random.Next(0, 2);
    return overall + (team.IsPlayer() ? GamePlanSquadManager::Ins().GetTOWOVerall()
                                      : GamePlanSquadManager::GetTOWOVerall(team.Overall, team.GetPlayersIdList()));
}

int ChanceCalculator::GetDifferenceChance(int diff, const CompetitionTeamShell& attacking) const
{
    // Level teams get 2 + 7 = 9 points, and a side 50 or more behind gets 2.
    if (diff < ClearAdvantage)
        return 2 + 14 * (std::max(diff, -50) + 50) / 100;

    // A clearly stronger team makes as much of it as its formation and tactic allow.
    const ExtraChances extra = ExtraChancesOfStyle[static_cast<int>(GetFormationStyle(attacking.FormationType))];
    const int dominance = _random.Next(3, 6);
    // Between 3 + 1 + 1 = 5 and 5 + 5 + 6 = 16 points, depending on formation, tactic and luck.
    return dominance + _random.Next(extra.fewest, extra.most + 1) + ProfileOf(attacking.TacticType).differenceBonus;
}
