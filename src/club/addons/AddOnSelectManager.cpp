/*
 * Sells a booster or a skill that the user picks by name. Initialize stores the slot and the
 * choices, RequestSe checks a pick against them and the card before handing it to AddOnPurchase,
 * and ViewDetails shows one without buying. Initialize has to run first, since an empty list
 * matches no id.
 */
#include "club/addons/AddOnSelectManager.h"

#include "club/addons/AddOnPurchase.h"
#include "club/addons/AddOnSuccessPanel.h"
#include "club/squad/SquadHandler.h"
#include "core/data/DataManager_Resources.h"
#include "net/requests/Requests.h"
#include "shell/notices/LocalNotificationManager.h"

BoosterSelectManager::BoosterSelectManager()
    : AddOnSelectManager(InputStatsType::Booster, RequestToAddBoosterSeToPlayerV2::Uri())
{
}

SkillSelectManager::SkillSelectManager()
    : AddOnSelectManager(InputStatsType::Skill, RequestToAddSkillSeToPlayerV2::Uri())
{
}

void AddOnSelectManager::Initialize(const Player& player, int slot)
{
    _uid = player.uid;
    _slotId = slot;
    // Kept so that a pick is charged at the price shown, even if the catalogue changes in the
    // meantime.
    _choices = _kind.Choices();
    view = {_kind.chosenToken, Map(_choices, std::bind_front(AddOnItem::Of, _kind))};
}

void AddOnSelectManager::RequestSe(const QString& id) const
{
    const PlayerPtr player = SquadHandler::Find(_uid);
    const AddOn* choice = FindBy(_choices, &AddOn::id, id);
    if (!player || !choice || !DataManager_Resources::Checking(view.token, choice->price))
        return;
    const std::vector<QString>& held = (*player).*_kind.list;
    // Compared with the card's current list, after the token check; a duplicate ends here and
    // sends no request.
    if (Contains(held, id)) {
        LocalNotificationManager::Ins().Error(_kind.texts.duplicate);
        return;
    }
    // Unlike the payload of a random draw, this one names the chosen id, between the uid and the
    // held list.
    const AddOnPurchase purchase{_kind.type, _uid, _slotId, _uri, Json::Write(std::tuple{_uid, id, held, _slotId})};
    purchase.Confirm(_kind.texts.confirmChosen, choice->price, view.token);
}

void AddOnSelectManager::ViewDetails(const QString& id) const
{
    // An id that is not among the choices opens nothing.
    if (const AddOn* choice = FindBy(_choices, &AddOn::id, id))
        AddOnSuccessPanel::Ins().SuccessPanel(_kind, *choice);
}
