#pragma once

#include <boost/describe/enum.hpp>

/// The main screens. `Shop` alone opens over the screen that is showing.
BOOST_DEFINE_ENUM_CLASS(CanvasType, Home, Shop, Settings, Match, Standing, Formation, Pack, Starter, Account, Knockout,
                        Club, Stadium, Fuse, Prize, Staff, Campaign, StandingEnergy, OnlineVersus, Tournament,
                        Compotiton, PackModes, TransferWindows)
