#pragma once

#include "core/model/CompetitionEnums.h"
#include "engine/base/OrderedMap.h"

struct GameConfig;

/// For a win, a draw and a loss.
struct GameplayRewardIngame {
    std::vector<int> coin;
    std::vector<int> ttoken;
    std::vector<int> squad_xp;
};

/// By final place. Entry 0 belongs to no place, and places beyond the end take the last entry.
struct GameplayRewardFinish {
    std::vector<int> gem;
    std::vector<int> ttoken;
};

struct GameplayRewardDto {
    QString type; ///< The competition's sub-type.
    GameplayRewardIngame ingame;
    GameplayRewardFinish finish;
};

/// What each competition pays for a match and for a final place.
class GameplayRewardsDataHolder {
public:
    /// By the name of the competition type.
    static inline OrderedMap<std::vector<GameplayRewardDto>> rewardsData;

    static void Initialize(const GameConfig& config);

    /// Both raise an Error for a competition that the configuration lacks.
    static const GameplayRewardIngame& IngameRewards(CompetitionType type, const QString& subType);
    static const GameplayRewardFinish& FinishRewards(CompetitionType type, const QString& subType);

private:
    static const GameplayRewardDto& Rewards(CompetitionType type, const QString& subType);
};

BOOST_DESCRIBE_STRUCT(GameplayRewardIngame, (), (coin, ttoken, squad_xp))
BOOST_DESCRIBE_STRUCT(GameplayRewardFinish, (), (gem, ttoken))
BOOST_DESCRIBE_STRUCT(GameplayRewardDto, (), (type, ingame, finish))
