#pragma once

#include <cstddef>

/// What text from a request may make the server allocate, however few bytes it took on the wire: each JSON document
/// read from it holds at most so many values.
namespace WireLimits {

/// The envelope is an object of eight texts.
inline constexpr std::size_t EnvelopeValues = 32;

/// A payload, or a document inside one. The largest that the game sends, a full squad's cards, holds a few thousand.
inline constexpr std::size_t PayloadValues = 20'000;

} // namespace WireLimits
