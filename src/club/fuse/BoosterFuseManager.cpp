/*
 * Runs the booster fuse panel: the picker holds the main player and the slots, and this class
 * mirrors their state, checks the rules and sends the request.
 */
#include "club/fuse/BoosterFuseManager.h"

#include "club/fuse/FuseRecords.h"
#include "club/fuse/FuseSubmission.h"
#include "core/data/DataManager.h"
#include "net/requests/Requests.h"

BoosterFuseManager::BoosterFuseManager(BoosterFuseSelectPlayerManager& picker) : _picker(picker)
{
    Listen(picker.OnChange, [this] { view.submitButton = _picker.IsFull(); });
}

void BoosterFuseManager::SetTargetPlayer(const Player& target)
{
    view = {true, PlayerCardController::Of(target), target.CardType(), target.max_overall};
    // Comes after the view is rebuilt, because resetting the slots raises OnChange, which sets the
    // submit button again.
    _picker.Initialize(target.uid);
}

Task<> BoosterFuseManager::SubmitFuse()
{
    const PlayerPtr main = _picker.MainPlayer();
    const FuseRules::Cards cards = _picker.Picked();
    const QString whyNot = main ? FuseRules::WhyNotBooster(DataManager::data->squad, *main, cards)
                                : BoosterFuseSelectPlayerManager::NoMainPlayer;
    if (!view.panel || !FuseSubmission::MayProceed(whyNot))
        co_return;

    const BoosterFuseRequest request{main->uid, Map(cards, &Player::uid), main->boosters};
    // Without a reply the panel and the picked cards stay as they are, so the player can submit
    // again.
    if (const auto squad = co_await RequestToBoosterFusePlayerV2::RequestAs<SquadCollection>(Json::Write(request))) {
        FuseSubmission::ReplaceSquad(*squad);
        _picker.ResetSlots();
        Close();
    }
}
