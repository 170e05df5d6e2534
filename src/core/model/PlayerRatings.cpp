/*
 * Works out a card's ratings from its database values, level, boosters and skills. The overall is
 * the base, plus a share of the growth that the level has earned, plus the bonuses that suit the
 * main position. The goal and assist weights scale that overall by position, while the injury
 * weight depends on stamina alone. The effective stats take the same boosters and skills, but
 * through their per-stat bonuses.
 */
#include "core/model/Player.h"

#include "core/players/BoosterManager.h"
#include "core/players/PlayerOverall.h"
#include "core/players/SkillManager.h"
#include "engine/base/Lists.h"
#include "engine/base/Maths.h"
#include "engine/reflect/EnumParser.h"

// Every step here is in single precision on purpose: ratings that come out one low are the ones players know.

namespace {

constexpr int MinStat = 1;
constexpr int MaxStat = 120;
constexpr float MinInjuryRisk = 0.1f;

// By main position.
constexpr std::array GoalWeights{1, 35, 30, 30, 25, 55, 65, 65, 75, 90, 90, 100};
// Indexed by the value of PlayerPositions, so both tables need one entry for each position, in the
// enum's order.
constexpr std::array AssistWeights{2, 10, 45, 45, 40, 80, 100, 100, 85, 100, 100, 65};

// Growth earned so far, as a fraction. From 70 to a maximum of 77, level 10 gives 7 / 25 * 10 =
// 2.8, so BaseOverall adds 3 and OverallProggression shows 0.8.
float LevelTerm(const Player& player)
{
    return static_cast<float>(player.max_overall - player.overall) / Player::MaxLevel *
           static_cast<float>(player.level);
}

template <class Entry>
int OverallBonus(const Player& player, const Entry* entry)
{
    // Only the main position counts here. An id that the catalogue lacks gives a null entry and so
    // a bonus of 0.
    const bool applies = entry && !player.positions.empty() && Contains(entry->target_positions, player.positions[0]);
    return applies ? entry->overall_bonus : 0;
}

template <class Catalogue>
std::vector<OrderedMap<int>> StatBonuses(const std::vector<QString>& ids)
{
    std::vector<OrderedMap<int>> bonuses;
    for (const QString& id : ids) {
        // Unknown ids are skipped, so the result can be shorter than the slots and its indexes
        // need not match theirs.
        if (const auto* entry = Catalogue::Find(id))
            bonuses.push_back(entry->stats);
    }
    return bonuses;
}

int Chance(const Player& player, const decltype(GoalWeights)& weights)
{
    const int weight = weights[std::size_t(player.MainPosition())];
    // The cast drops the fraction: a CB with an overall of 85 has a goal weight of 0.85 * 35 =
    // 29.75, which becomes 29.
    return static_cast<int>(static_cast<float>(player.Overall()) / 100 * static_cast<float>(weight));
}

} // namespace

int Player::BaseOverall() const
{
    return overall + RoundToInt(LevelTerm(*this));
}

int Player::Overall() const
{
    return BaseOverall() + BoostersOverall() + SkillsOverall();
}

int Player::BoardOverall() const
{
    // Calling an empty std::function throws, so the plain overall stands in until a source is set.
    return BoardOverallSource ? BoardOverallSource(*this) : Overall();
}

int Player::BoostersOverall() const
{
    return Sum(boosters, [this](const QString& key) { return CurrentBoostersOverall(key); });
}

int Player::SkillsOverall() const
{
    return Sum(skills, [this](const QString& key) { return OverallBonus(*this, SkillManager::Find(key)); });
}

int Player::CurrentBoostersOverall(const QString& key) const
{
    return OverallBonus(*this, BoosterManager::Find(key));
}

float Player::OverallProggression() const
{
    const float term = LevelTerm(*this);
    return Clamp01(term - std::trunc(term));
}

std::vector<OrderedMap<int>> Player::GetBoosterStats() const
{
    return StatBonuses<BoosterManager>(boosters);
}

std::vector<OrderedMap<int>> Player::GetSkillsStats() const
{
    return StatBonuses<SkillManager>(skills);
}

PlayerStats Player::GetEffectiveStats(PlayerPositions currentPosition) const
{
    // Works on a copy, so the card's own profile stays as the database gave it.
    PlayerStats stats = overall_details;
    for (const auto& bonuses : GetBoosterStats())
        stats.Add(bonuses);
    for (const auto& bonuses : GetSkillsStats())
        stats.Add(bonuses);

    // Applied after the bonuses, so it cuts them too: 80 with a bonus of 5 and a reduction of 0.2
    // ends at 68. Absent stats stay absent instead of rising to MinStat.
    const float kept = 1 - PlayerOverall::GetReductionPercent(MainPosition(), currentPosition);
    for (const PlayerOverallType stat : EnumValues<PlayerOverallType>()) {
        if (auto& value = stats[stat])
            value = std::clamp(RoundToInt(kept * static_cast<float>(*value)), MinStat, MaxStat);
    }
    return stats;
}

int Player::GoalChance() const
{
    return Chance(*this, GoalWeights);
}

int Player::AssistChance() const
{
    return Chance(*this, AssistWeights);
}

int Player::InjuryChance() const
{
    // Full stamina still leaves the floor of 0.1, a weight of 10; a stamina of 50 gives 50.
    const float tiredness = 1 - static_cast<float>(stamina) / MaxStamina;
    return static_cast<int>(std::clamp(tiredness, MinInjuryRisk, 1.0f) * 100);
}
