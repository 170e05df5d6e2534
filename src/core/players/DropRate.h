#pragma once

#include "core/model/PlayerEnums.h"

#include <boost/describe/class.hpp>

/// The weight of each rarity in a draw. `OfRarity` reads one by its `PlayerType`.
struct DropRate {
    int Standard = 0;
    int Premium = 0;
    int Special = 0;
    int Epic = 0;
    int Legendary = 0;
    int Icons = 0;
};
BOOST_DESCRIBE_STRUCT(DropRate, (), (Standard, Premium, Special, Epic, Legendary, Icons))
