#pragma once

#include "core/config/GameConfig.h"

struct BoosterDto {
    QString boosterId;
    QString name;
    QString rarity;
    /// Counts only for a card whose main position is among `target_positions`.
    int overall_bonus = 0;
    int price = 0;
    /// Whether the choice list offers it.
    bool active = false;
    std::vector<QString> target_positions;
    bool isStatic = false;
    /// Bonuses by stat name, which count in any position.
    OrderedMap<int> stats;
};
BOOST_DESCRIBE_STRUCT(BoosterDto, (),
                      (boosterId, name, rarity, overall_bonus, price, active, target_positions, isStatic, stats))

/// The booster catalogue.
class BoosterManager {
public:
    /// Every booster, the legendary ones first.
    static inline std::vector<BoosterDto> Data;

    /// Those that the user may choose from.
    static inline std::vector<BoosterDto> Regular;

    /// Replaces both lists, or raises an error and replaces neither.
    static void Initialize(const GameConfig& config);

    /// Null for an open slot and for an unknown id.
    static const BoosterDto* Find(const QString& key);
    static bool IsDataValid(const QString& key) { return Find(key) != nullptr; }
};
