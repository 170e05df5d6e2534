#include "match/realtime/play/PassTargetProbabilities.h"

namespace {

constexpr std::size_t Positions = 12;

/// In hundredths. A row is the passer and a column the receiver.
// clang-format off
constexpr int Matrix[Positions][Positions] = {
    // GK CB  LB  RB  DM  CM  LM  RM  AM  LW  RW  ST
    {  0, 20, 15, 15, 15,  5,  5,  5,  0,  5,  5, 10}, // GK
    {  5, 10, 15, 15, 15, 10,  5,  5,  5,  5,  5,  5}, // CB
    {  0, 10,  0,  5,  5, 10, 20,  0, 15, 20,  5, 10}, // LB
    {  0, 10,  5,  0,  5, 10,  0, 20, 15,  0, 20, 10}, // RB
    {  0,  5, 10, 10,  5, 20, 10, 10, 15,  5,  5,  5}, // DM
    {  0,  0,  5,  5,  5, 10, 10, 10, 15, 10, 10, 20}, // CM
    {  0,  0,  0,  0,  0,  5,  0,  0, 15, 35,  5, 40}, // LM
    {  0,  0,  0,  0,  0,  5,  0,  0, 15,  5, 35, 40}, // RM
    {  0,  0,  0,  0,  5,  5, 10, 10, 10, 15, 15, 30}, // AM
    {  0,  0,  0,  0,  0,  5,  5,  0, 20,  0,  5, 65}, // LW
    {  0,  0,  0,  0,  0,  5,  0,  5, 20,  5,  0, 65}, // RW
    {  0,  0,  0,  0,  0,  0,  0,  0, 10, 15, 15, 60}, // ST
};
// clang-format on

} // namespace

float PassTargetProbabilities::GetWeight(PlayerPositions carrier, PlayerPositions target)
{
    const auto row = static_cast<std::size_t>(carrier);
    const auto column = static_cast<std::size_t>(target);
    return row < Positions && column < Positions ? static_cast<float>(Matrix[row][column]) / 100 : 0;
}
