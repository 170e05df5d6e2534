#pragma once

#include <QString>

#include <boost/describe/class.hpp>

#include <cstdint>

// Every moment here is in ticks of the server's clock.

/// Progress towards a pack that is opened by watching videos.
struct PackTimerStruct {
    std::int64_t time = 0;
    int watched = 0;
    int opened = 0;
};
BOOST_DESCRIBE_STRUCT(PackTimerStruct, (), (time, watched, opened))

/// The full energy refills bought today.
struct EnergyTimerStruct {
    std::int64_t nextRefillTime = 0;
    int totalRefill = 0;
};
BOOST_DESCRIBE_STRUCT(EnergyTimerStruct, (), (nextRefillTime, totalRefill))

struct BuyShopStruct {
    std::int64_t time = 0;
    int totalBought = 0;
};
BOOST_DESCRIBE_STRUCT(BuyShopStruct, (), (time, totalBought))

/// The moments at which the account's cool-downs end.
struct GameTimers {
    std::int64_t freeAnalyzeTokenTime = 0;
    std::int64_t shopFreeGemTime = 0;
    std::int64_t shopFreeCoinTime = 0;
    std::int64_t shopFreeTTokenTime = 0;
    std::int64_t shopFreeAnalyzeTokenTime = 0;
    std::int64_t energyLastUpdateTime = 0;
    std::int64_t shopBoosterRaTime = 0;
    std::int64_t shopBoosterSeTime = 0;
    std::int64_t shopSkillRaTime = 0;
    std::int64_t shopSkillSeTime = 0;
    PackTimerStruct pack;
    EnergyTimerStruct energy;
    BuyShopStruct shop;
    /// The fixture whose opponent view has been paid for.
    QString analysedMatch;
    /// Matches played so far; the first few are made easier.
    int firstMatch = 0;
};
BOOST_DESCRIBE_STRUCT(GameTimers, (),
                      (freeAnalyzeTokenTime, shopFreeGemTime, shopFreeCoinTime, shopFreeTTokenTime,
                       shopFreeAnalyzeTokenTime, energyLastUpdateTime, shopBoosterRaTime, shopBoosterSeTime,
                       shopSkillRaTime, shopSkillSeTime, pack, energy, shop, analysedMatch, firstMatch))
