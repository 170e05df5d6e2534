/*
 * Sets the stamina of the whole squad after a match: a starter pays a fixed cost less what he is
 * spared, and everybody else goes straight to the full value.
 */
#include "season/aftermatch/MatchSquadStaminaManager.h"

#include "club/stadium/StadiumRules.h"
#include "club/staff/StaffCatalogue.h"
#include "core/data/DataManager.h"

namespace {

constexpr int MatchCost = 15;
constexpr int LeastStamina = 1;

/// The whole part of the share that `value` out of `full` earns of `most`.
int Relief(int value, float full, float most)
{
    return static_cast<int>(static_cast<float>(value) / full * most);
}

} // namespace

void MatchSquadStaminaManager::Initialize()
{
    const DoctorDetails* doctor = StaffCatalogue::GetCurrentDoctor(DataManager::data->facility.staff);
    const int pitch = StadiumRules::HomePitchQuality(DataManager::data->facility.stadium);
    for (const PlayerPtr& player : DataManager::data->squad.players) {
        player->stamina = player->IsOnBoard() ? StaminaAfterMatch(*player, doctor ? doctor->staminaRecovery : 0, pitch)
                                              : Player::MaxStamina;
    }
}

int MatchSquadStaminaManager::StaminaAfterMatch(const Player& starter, int recovery, int pitch)
{
    // Each share is cut to a whole number before the sum. Recovery 50 spares 7, an overall of 60
    // spares 5 and a pitch of 75 spares 7, so a stamina of 60 becomes 60 - 15 + 19 = 64: the
    // relief can exceed the cost, which is why the upper bound is needed as well.
    const int relief = Relief(recovery, 100, MatchCost) + Relief(starter.overall, 110, 10) + Relief(pitch, 100, 10);
    return std::clamp(starter.stamina - MatchCost + relief, LeastStamina, Player::MaxStamina);
}
