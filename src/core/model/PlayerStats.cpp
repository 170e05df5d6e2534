/*
 * Fills stat profiles and adds bonuses to them by stat name.
 */
#include "core/model/PlayerStats.h"

#include "engine/reflect/EnumParser.h"

PlayerStats::PlayerStats(std::initializer_list<std::pair<PlayerOverallType, int>> stats)
{
    for (const auto& [stat, value] : stats)
        (*this)[stat] = value;
}

void PlayerStats::Add(const QString& statName, int amount)
{
    // An absent stat becomes present here, even when the amount is 0. Repeated calls for one stat
    // add up.
    if (const auto stat = EnumParser<PlayerOverallType>::TryParse(statName))
        (*this)[*stat] = ValueOr(*stat, 0) + amount;
}

void PlayerStats::Add(const OrderedMap<int>& bonuses)
{
    for (const auto& [statName, amount] : bonuses)
        Add(statName, amount);
}
