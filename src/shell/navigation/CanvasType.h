#pragma once

#include <boost/describe/enum.hpp>

/// The main screens. `Shop` alone opens over the screen that is showing.
BOOST_DEFINE_ENUM_CLASS(CanvasType, Home, Shop, Settings, Match, Standing, Formation, Pack, Starter, Account, Knockout,
                        Club, Stadium, Fuse, Prize, Staff, Campaign, StandingEnergy, OnlineVersus, Tournament,
                        Compotiton, PackModes, TransferWindows)

/// Whether the type has a screen of its own. The others are still named by server content, such as a banner's target.
constexpr bool HasScreen(CanvasType type)
{
    using enum CanvasType;
    return type != Shop && type != Match && type != Knockout && type != StandingEnergy && type != OnlineVersus &&
           type != PackModes;
}
