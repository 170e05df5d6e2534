#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>

/// The score at the last goal of a live match, kept enciphered on the device so that quitting undoes nothing.
struct LiveScoreSnapshot {
    std::uint8_t home = 0;
    std::uint8_t away = 0;
    int min = 0;

    void Save() const;

    /// Nothing when none is stored, or what is stored cannot be read.
    static std::optional<LiveScoreSnapshot> Load();
    static void Clear();
};

BOOST_DESCRIBE_STRUCT(LiveScoreSnapshot, (), (home, away, min))
