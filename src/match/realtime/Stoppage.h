#pragma once

#include <boost/describe/enum.hpp>

/// Why open play is held up.
BOOST_DEFINE_ENUM_CLASS(Stoppage, None, Foul, FreeKick, Penalty, Corner, Save, GoalKick, ThrowIn)
