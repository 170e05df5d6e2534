#pragma once

#include "core/config/GameConfig.h"

/// The fields mean what those of `BoosterDto` do.
struct SkillDto {
    QString skillId;
    QString name;
    QString rarity;
    int overall_bonus = 0;
    int price = 0;
    bool active = false;
    std::vector<QString> target_positions;
    OrderedMap<int> stats;
};
BOOST_DESCRIBE_STRUCT(SkillDto, (), (skillId, name, rarity, overall_bonus, price, active, target_positions, stats))

/// The skill catalogue.
class SkillManager {
public:
    static inline std::vector<SkillDto> Data;

    static void Initialize(const GameConfig& config);

    /// Null for an open slot and for an unknown id.
    static const SkillDto* Find(const QString& key);
    static bool IsDataValid(const QString& key) { return Find(key) != nullptr; }
};
