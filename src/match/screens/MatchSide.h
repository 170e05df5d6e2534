#pragma once

#include "match/realtime/MatchTeamData.h"

#include <boost/describe/class.hpp>

/// A side as the match bar and the result name it.
struct MatchSide {
    QString name;
    /// The crest, or in the World Cup the flag.
    QString icon;

    static MatchSide Of(const MatchTeamData& side);
};

BOOST_DESCRIBE_STRUCT(MatchSide, (), (name, icon))
