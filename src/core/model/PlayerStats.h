#pragma once

#include "core/model/PlayerEnums.h"
#include "engine/base/OrderedMap.h"

#include <array>
#include <optional>

/// A stat profile, indexed directly because the live match reads it every frame. Any stat may be absent.
class PlayerStats {
public:
    PlayerStats() = default;
    PlayerStats(std::initializer_list<std::pair<PlayerOverallType, int>> stats);

    const std::optional<int>& operator[](PlayerOverallType stat) const { return _values[std::size_t(stat)]; }
    std::optional<int>& operator[](PlayerOverallType stat) { return _values[std::size_t(stat)]; }

    int ValueOr(PlayerOverallType stat, int fallback) const { return (*this)[stat].value_or(fallback); }

    /// An absent stat starts at 0, and a name that is no stat is ignored.
    void Add(const QString& statName, int amount);
    void Add(const OrderedMap<int>& bonuses);

    bool operator==(const PlayerStats&) const = default;

private:
    std::array<std::optional<int>, std::size_t(PlayerOverallType::jump) + 1> _values;
};
