/*
 * Does the power-of-two arithmetic of a bracket and names its rounds. GetRoundName checks the
 * round against GetRoundCount before it shifts, so a round of -1 yields an empty name.
 */
#include "season/competitions/KnockoutHelper.h"

#include "engine/base/Error.h"

#include <bit>

void KnockoutHelper::CheckBracketSize(int teamCount)
{
    if (teamCount < 2 || !std::has_single_bit(static_cast<unsigned>(teamCount)))
        throw Error(QString("A bracket cannot hold %1 teams").arg(teamCount));
}

int KnockoutHelper::GetRoundCount(int teamCount)
{
    // The bit width less one is log2: 16 is 10000 in binary, five bits, so four rounds.
    return std::bit_width(static_cast<unsigned>(std::max(teamCount, 1))) - 1;
}

QString KnockoutHelper::GetRoundName(int currentRound, int initialTeamCount)
{
    if (currentRound < 0 || currentRound > GetRoundCount(initialTeamCount))
        return "";
    // Each round halves the field: 16 teams in round 1 give 16 >> 1 = 8.
    switch (initialTeamCount >> currentRound) {
    case 2:
        return "فینال";
    case 4:
        return "نیمه‌نهایی";
    case 8:
        return "یک‌چهارم نهایی";
    case 16:
        return "یک‌هشتم نهایی";
    case 32:
        return "یک‌شانزدهم نهایی";
    default:
        return QString("مرحله %1").arg(currentRound + 1);
    }
}
