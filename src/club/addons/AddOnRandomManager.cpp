/*
 * Prepares a random draw for one slot of a card and hands it to AddOnPurchase, which asks the user
 * and sends it. Initialize stores the card, slot and cost, and RequestRa works from them.
 */
#include "club/addons/AddOnRandomManager.h"

#include "club/addons/AddOnPurchase.h"
#include "club/squad/SquadHandler.h"
#include "core/data/DataManager_Resources.h"
#include "net/requests/Requests.h"

BoosterRandomManager::BoosterRandomManager()
    : AddOnRandomManager(InputStatsType::Booster, RequestToAddBoosterRaToPlayerV2::Uri())
{
}

SkillRandomManager::SkillRandomManager()
    : AddOnRandomManager(InputStatsType::Skill, RequestToAddSkillRaToPlayerV2::Uri())
{
}

void AddOnRandomManager::Initialize(const Player& player, int slot)
{
    _uid = player.uid;
    _slotId = slot;
    view = {_kind.texts.noun, _kind.randomToken, _kind.RandomCost()};
}

void AddOnRandomManager::RequestRa() const
{
    // The card is looked up again by uid, since it may have left the squad after Initialize; in
    // that case nothing is sent.
    const PlayerPtr player = SquadHandler::Find(_uid);
    if (!player || !DataManager_Resources::Checking(view.token, view.cost))
        return;
    // The held list goes out as it is now, not as it was at Initialize.
    const QString payload = Json::Write(std::tuple{_uid, (*player).*_kind.list, _slotId});
    const AddOnPurchase purchase{_kind.type, _uid, _slotId, _uri, payload};
    purchase.Confirm(_kind.texts.confirmRandom, view.cost, view.token);
}
