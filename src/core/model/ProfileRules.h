#pragma once

/// The limits and prices of the names and the club, on which the game and the server agree.
namespace ProfileRules {

// In UTF-16 units, spaces included.
inline constexpr int ShortestNickname = 3;
inline constexpr int ShortestTeamName = 4;
inline constexpr int LongestName = 40;

// A video pays for either in full.
inline constexpr int RenameGems = 5;
inline constexpr int ClubChangeCoins = 5;

} // namespace ProfileRules
