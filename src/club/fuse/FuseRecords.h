#pragma once

#include "net/records/ClubRecords.h"
#include "net/records/JobRequest.h"

#include <tuple>

/// The drawn record's id, the uids given up, their rarity, the two boosts, the drawn rarity, and their highest
/// `max_overall`.
using FuseRequest = JobRequest<std::tuple<QString, std::vector<std::int64_t>, QString, bool, bool, QString, int>>;

/// The main card's uid, the uids given up, and the main card's boosters.
using BoosterFuseRequest = std::tuple<std::int64_t, std::vector<std::int64_t>, std::vector<QString>>;
