#pragma once

#include "engine/base/OrderedMap.h"

#include <boost/describe/class.hpp>

/// What the server answers in place of the record below when it holds no season.
inline constexpr char NoLeague[] = "noleague";

/// The season as the server keeps it: each competition's packed image by its id, in the order they were sent.
struct ServerCompetitionsResponse {
    OrderedMap<QString> competitions;
};
BOOST_DESCRIBE_STRUCT(ServerCompetitionsResponse, (), (competitions))
