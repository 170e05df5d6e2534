#pragma once

#include <boost/describe/enum.hpp>

/// The nine balances. The names are also the price words of requests and the names of the icons.
BOOST_DEFINE_ENUM_CLASS(ResourceType, Gem, Coin, TToken, AnalyzeToken, Energy, BoosterSe, BoosterRa, SkillSe, SkillRa)
