#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>

/// The score that a match has reached, and in which minute.
struct MatchDataModelDto {
    std::uint8_t home = 0;
    std::uint8_t away = 0;
    int min = 0;
};
BOOST_DESCRIBE_STRUCT(MatchDataModelDto, (), (home, away, min))

/// The score at the last goal of a live match, kept enciphered on the device so that quitting undoes nothing.
namespace LiveScoreSnapshot {

void Save(const MatchDataModelDto& score);

/// Nothing when none is stored, or what is stored cannot be read.
std::optional<MatchDataModelDto> Load();
void Clear();

} // namespace LiveScoreSnapshot
