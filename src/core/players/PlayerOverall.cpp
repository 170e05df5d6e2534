#include "core/players/PlayerOverall.h"

#include "engine/base/Lists.h"

namespace {

/// Percent lost: a row for each main position, a column for the one played. It is not symmetric.
constexpr int Reductions[12][12] = {
    // clang-format off
    // GK  CB  LB  RB  DM  CM  LM  RM  AM  LW  RW  ST
    {   0, 50, 70, 70, 70, 70, 70, 70, 70, 70, 70, 50}, // GK
    {  50,  0, 10, 10, 15, 30, 45, 45, 50, 60, 60, 35}, // CB
    {  70, 10,  0, 10, 20, 20, 15, 25, 30, 20, 35, 45}, // LB
    {  70, 10, 10,  0, 20, 25, 25, 15, 30, 35, 20, 45}, // RB
    {  70, 10, 25, 25,  0,  5, 20, 20, 20, 45, 45, 35}, // DM
    {  70, 15, 20, 20,  5,  0, 10, 10,  5, 30, 30, 25}, // CM
    {  70, 35, 10, 20, 15,  5,  0,  5,  5,  5, 10, 25}, // LM
    {  70, 35, 20, 10, 15,  5,  5,  0,  5, 10,  5, 25}, // RM
    {  70, 30, 20, 20, 10,  5,  5,  5,  0,  5,  5, 15}, // AM
    {  70, 40, 15, 20, 25, 20,  5, 10,  5,  0,  5,  5}, // LW
    {  70, 40, 20, 15, 25, 20, 10,  5,  5,  5,  0,  5}, // RW
    {  70, 30, 30, 30, 25, 20, 25, 25, 10,  5,  5,  0}, // ST
    // clang-format on
};

} // namespace

float PlayerOverall::GetReductionPercent(PlayerPositions mainPos, PlayerPositions currentPos)
{
    const int row = static_cast<int>(mainPos);
    const int column = static_cast<int>(currentPos);
    if (!HasIndex(Reductions, row) || !HasIndex(Reductions[row], column))
        return 0;
    return static_cast<float>(Reductions[row][column]) / 100;
}

int PlayerOverall::Overall(PlayerPositions mainPos, PlayerPositions currentPos, int overall)
{
    const auto full = static_cast<float>(overall);
    return static_cast<int>(full - GetReductionPercent(mainPos, currentPos) * full);
}
