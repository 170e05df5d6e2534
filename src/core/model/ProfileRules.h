#pragma once

/// The limits and prices of the names and the club, on which the game and the server agree.
namespace ProfileRules {

/// Lengths are in UTF-16 units, spaces included.
struct NameRule {
    int shortest;
    const char* tooShortText;
};

inline constexpr NameRule Nickname{3, "نام وارد شده باید بیشتر از 2 حرف باشد"};
inline constexpr NameRule TeamName{4, "نام وارد شده باید بیشتر از 3 حرف باشد"};
inline constexpr int LongestName = 40;

// A video pays for either in full.
inline constexpr int RenameGems = 5;
inline constexpr int ClubChangeCoins = 5;

} // namespace ProfileRules
