/*
 * Holds one row of eleven positions per formation and hands out a copy of the row asked for. The
 * column is the slot number that the line-up, its power and the card spots share, so reordering a
 * row moves players to other positions. Slots of the same position are spread in row order: the
 * first of three CB gets the smallest y.
 */
#include "club/gameplan/FormationHelper.h"

#include "engine/base/Lists.h"

namespace {

using enum PlayerPositions;

/// By FormationType.
constexpr PlayerPositions RequiredPositions[][11] = {
    {GK, CB, CB, CB, DM, DM, LM, RM, LW, RW, ST}, // A_343D
    {GK, CB, CB, CB, DM, CM, CM, AM, LW, RW, ST}, // A_343
    {GK, CB, CB, CB, CM, CM, LM, RM, LW, RW, ST}, // A_343A
    {GK, CB, CB, CB, DM, DM, CM, CM, LM, RM, ST}, // A_361D
    {GK, CB, CB, CB, DM, CM, CM, AM, LM, RM, ST}, // A_361
    {GK, CB, CB, CB, CM, CM, CM, AM, LM, RM, ST}, // A_361A
    {GK, CB, CB, LB, RB, DM, DM, CM, LW, RW, ST}, // B_433D
    {GK, CB, CB, LB, RB, DM, CM, CM, LW, RW, ST}, // B_433
    {GK, CB, CB, LB, RB, CM, CM, AM, LW, RW, ST}, // B_433A
    {GK, CB, CB, LB, RB, DM, DM, LM, RM, ST, ST}, // B_442D
    {GK, CB, CB, LB, RB, CM, CM, LM, RM, ST, ST}, // B_442
    {GK, CB, CB, LB, RB, CM, AM, LM, RM, ST, ST}, // B_442A
    {GK, CB, CB, LB, RB, DM, DM, CM, LM, RM, ST}, // B_451D
    {GK, CB, CB, LB, RB, DM, CM, CM, LM, RM, ST}, // B_451
    {GK, CB, CB, LB, RB, CM, CM, AM, LM, RM, ST}, // B_451A
    {GK, CB, CB, CB, LB, RB, DM, DM, CM, ST, ST}, // C_532D
    {GK, CB, CB, CB, LB, RB, DM, CM, CM, ST, ST}, // C_532
    {GK, CB, CB, CB, LB, RB, CM, CM, AM, ST, ST}, // C_532A
    {GK, CB, CB, LB, RB, DM, CM, LW, RW, ST, ST}, // D_424D
    {GK, CB, CB, LB, RB, CM, CM, LW, RW, ST, ST}, // D_424
    {GK, CB, CB, LB, RB, CM, AM, LW, RW, ST, ST}, // D_424A
    {GK, CB, CB, CB, DM, DM, CM, CM, CM, ST, ST}, // A_352D
    {GK, CB, CB, CB, DM, CM, CM, RM, LM, ST, ST}, // A_352
    {GK, CB, CB, CB, CM, CM, RM, LM, AM, ST, ST}, // A_352A
};

} // namespace

// The enum's number is the row index, so the rows must follow the order of FormationType. A number
// outside the table gives an empty list, which callers have to expect before they index it.
std::vector<PlayerPositions> FormationHelper::GetRequiredPositions(FormationType formation)
{
    const int row = static_cast<int>(formation);
    if (!HasIndex(RequiredPositions, row))
        return {};
    return {std::begin(RequiredPositions[row]), std::end(RequiredPositions[row])};
}
