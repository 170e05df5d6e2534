#pragma once

#include "club/gameplan/FormationHelper.h"
#include "engine/reflect/Reflection.h"

/// A place on the pitch as fractions of its size: x from the team's own goal line to the other one, y from the team's
/// left touchline to its right one.
struct FormationSpot {
    float x = 0;
    float y = 0;
};

/// Where the eleven of one formation stand. The line-up, the match and public profiles all draw from this.
class Formation {
public:
    /// The largest card, as fractions of the pitch, that overlaps no other in any formation.
    static constexpr float CardWidth = 0.104f;
    static constexpr float CardHeight = 0.3f;

    explicit Formation(FormationType type);

    PlayerPositions CurrentPlayerPosition(int slot) const { return _positions.at(slot); }
    FormationSpot CurrentPlayerTransformPositoin(int slot) const;

    FormationType formationType;

private:
    std::vector<PlayerPositions> _positions;
};

BOOST_DESCRIBE_STRUCT(FormationSpot, (), (x, y))
