#pragma once

#include <QString>

#include <cstdint>

struct GameConfig;

/// The team of the week: the club whose players strengthen any eleven that they start in.
struct TOW {
    static inline QString team;
    static inline std::int64_t endTime = 0;
    static inline double percent = 0; ///< For each starter from that club.

    static void Initialize(const GameConfig& config);
};
