/*
 * Narrows the general picker to cards that suit one main player, who is kept by id and looked up
 * in the squad on each use.
 */
#include "club/fuse/BoosterFuseSelectPlayerManager.h"

#include "club/squad/SquadHandler.h"
#include "shell/notices/LocalNotificationManager.h"

void BoosterFuseSelectPlayerManager::Initialize(std::int64_t mainUid)
{
    _mainUid = mainUid;
    ResetSlots();
}

PlayerPtr BoosterFuseSelectPlayerManager::MainPlayer() const
{
    return SquadHandler::Find(_mainUid);
}

void BoosterFuseSelectPlayerManager::SetSlotType(FusSlotType slotType)
{
    if (MainPlayer())
        FusePicker::SetSlotType(slotType);
    else
        LocalNotificationManager::Ins().Error(NoMainPlayer);
}

void BoosterFuseSelectPlayerManager::OnSelectPlayer(std::int64_t uid)
{
    if (uid == _mainUid)
        LocalNotificationManager::Ins().Error(
            "نمی‌توانید خود بازیکن اصلی را انتخاب کنید!");
    else
        FusePicker::OnSelectPlayer(uid);
}

bool BoosterFuseSelectPlayerManager::IsOffered(const Player& card) const
{
    // Relies on SetSlotType having found the main player, since that call alone leads to the
    // building of the offer list.
    return FuseRules::IsBoosterMaterial(*MainPlayer(), card);
}
