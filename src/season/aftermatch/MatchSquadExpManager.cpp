/*
 * Prepares and plays the count-up of the starters' experience. Initialize copies each starter
 * together with his gain, Active opens the panel and starts the animation, and each step of it
 * rebuilds the shown list from those copies. The squad itself is only read here, so Initialize has
 * to run before Active for the panel to show the right match.
 */
#include "season/aftermatch/MatchSquadExpManager.h"

#include "club/staff/StaffCatalogue.h"
#include "core/data/DataManager.h"
#include "engine/base/Maths.h"
#include "engine/tasks/Wait.h"

namespace {

constexpr double SecondsBeforeCount = 1;
constexpr float CountSeconds = 0.5f;

} // namespace

void MatchSquadExpManager::Initialize(const SeasonRewards::MatchReward& reward)
{
    const TrainingCoachDetails* coach = StaffCatalogue::GetCurrentTrainingCoach(DataManager::data->facility.staff);
    view.matchExp = reward.exp;
    view.coin = reward.coin;
    view.ttoken = reward.t_token;
    view.trainingCoachExp = coach ? coach->boostOverall : std::vector<int>{};

    // The coach's boost for the player's role comes on top of the match's experience: 20 with a
    // boost of 5 makes a gain of 25. A starter at the top level gains 0.
    _starters = Map(DataManager::data->squad.OnBoardPlayers(), [&](const PlayerPtr& player) {
        const int gain = reward.exp + (coach ? coach->Boost(player->Role()) : 0);
        return Starter{*player, player->level < Player::MaxLevel ? gain : 0};
    });
}

void MatchSquadExpManager::Active()
{
    view.panel = true;
    _countUp.Replace(AnimateXP());
}

void MatchSquadExpManager::Close()
{
    // The exchange clears the flag and tells whether it was set, so closing a closed panel raises
    // no second event.
    if (std::exchange(view.panel, false))
        OnClosed.Raise();
}

Task<> MatchSquadExpManager::AnimateXP()
{
    UpdateUI(0);
    co_await Delay(SecondsBeforeCount);
    co_await Animate(CountSeconds, [this](float share) { UpdateUI(share); });
}

void MatchSquadExpManager::UpdateUI(float share)
{
    // Each step starts again from the untouched copy, so the shares do not add up: a gain of 30 is
    // applied as 15 at half time and as 30 at the end.
    view.playersList = Map(_starters, [&](const Starter& starter) {
        Player shown = starter.before;
        const int levels = shown.UpgradePlayer(RoundToInt(static_cast<float>(starter.gain) * share));
        return MatchSquadExpItem{.card = PlayerCardController::Of(shown, {.showSituations = true}),
                                 .gain = starter.gain,
                                 .currentXP = shown.xp,
                                 .neededXP = shown.NeededXp(),
                                 .currentLevel = shown.level,
                                 .hasLeveledUp = levels > 0};
    });
}
