#pragma once

#include "core/model/Resources.h"

#include <utility>

/// What both energy requests answer: the wallet, and the moment of the next point in ticks.
using EnergyReply = std::pair<ResourceCollection, std::int64_t>;
