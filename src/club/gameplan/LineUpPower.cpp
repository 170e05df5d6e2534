/*
 * Adds the starters' overalls in their slots to the full overalls of the counted bench players,
 * without changing the squad.
 */
#include "club/gameplan/LineUpPower.h"

#include "club/gameplan/FormationHelper.h"
#include "club/player/PlayerCardController.h"
#include "engine/base/Lists.h"

int LineUpPower::Of(const Squad& squad, FormationType formation)
{
    const std::vector<PlayerPositions> slots = FormationHelper::GetRequiredPositions(formation);
    const std::vector<PlayerPtr> starters = squad.OnBoardPlayers();
    int power = 0;
    for (int slot = 0; slot < Count(starters); ++slot) {
        const Player& starter = *starters[slot];
        // A starter beyond the formation's slots counts in full, as all do when the formation is
        // unknown and `slots` is empty.
        power += slot < Count(slots) ? PlayerCardController::GetPlayerOnBardOverall(starter, slots[slot])
                                     : starter.Overall();
    }
    std::vector<PlayerPtr> bench = squad.OnBenchPlayers();
    // Taking the smaller count avoids null entries on a short bench.
    bench.resize(std::min(Count(bench), Squad::CountedBenchSize));
    return power + Sum(bench, &Player::Overall);
}
