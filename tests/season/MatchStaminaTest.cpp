/*
 * A table of cases pins the stamina a starter has left after a match, including both ends of the
 * range.
 */
#include "season/aftermatch/MatchSquadStaminaManager.h"

#include "core/model/Player.h"

#include <gtest/gtest.h>

namespace {

TEST(MatchStamina, ClassDoctorAndPitchAreEachRoundedDownAndNobodyEndsAtZero)
{
    const struct {
        int stamina, overall, recovery, pitch, expected;
    } cases[] = {
        {50, 80, 0, 0, 42}, {50, 80, 40, 30, 51}, {50, 87, 6, 9, 42}, {3, 80, 0, 0, 1}, {95, 110, 100, 100, 100},
    };
    // The loop must take each case by reference, because the failure message works out its index
    // from its address.
    for (const auto& match : cases) {
        Player starter;
        starter.stamina = match.stamina;
        starter.overall = match.overall;
        EXPECT_EQ(MatchSquadStaminaManager::StaminaAfterMatch(starter, match.recovery, match.pitch), match.expected)
            << &match - cases;
    }
}

} // namespace
