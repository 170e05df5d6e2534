/*
 * Fills the invite panel from the user's invite record and handles its buttons. Each
 * OnReciveInvite rebuilds the whole view, and a record that already names an inviter locks the
 * form. A successful Submit locks it too, after syncing the wallet from the reply.
 */
#include "events/codes/InviteUiManager.h"

#include "core/config/GameValues.h"
#include "core/data/DataManager.h"
#include "core/data/DataManager_Resources.h"
#include "core/util/Utilities.h"
#include "net/requests/SubmitInviteCode.h"
#include "shell/notices/LocalNotificationManager.h"
#include "shell/social/ShareManager.h"

InviteUiManager::InviteUiManager()
{
    Listen(DataManager::OnReciveInvite, &InviteUiManager::Initialize);
}

void InviteUiManager::Initialize(const InviteCollection& invite)
{
    const GameValues& values = GameValues::Get();
    // Kept as received, because the view's copy is in upper case while Copy and Share hand out
    // this one.
    _inviteCode = invite.inviteCode;
    // Replacing the whole view enables the button and empties invitedBy again, so Lock has to come
    // after it.
    view = {.reward = QString("با دعوت هر دوست، <color=white> %1 </color>کوین جایزه بگیر").arg(values.inviteReward),
            .totalInvite = QString("تعداد دوستان دعوت شده:   <color=grey>%1 / <color=white> %2")
                               .arg(values.inviteLimit)
                               .arg(invite.invitedUsers.size()),
            .inviteCode = _inviteCode.toUpper(),
            .inputField = invite.invitedBy};
    if (!invite.invitedBy.isEmpty())
        Lock();
}

void InviteUiManager::Lock()
{
    view.submitButton = false;
    view.invitedBy = "کد معرف شما ثبت شده است!";
}

Task<> InviteUiManager::Submit()
{
    // Tested before TryPass, so an empty field doesn't cost the user a ten-second wait.
    if (view.inputField.isEmpty()) {
        LocalNotificationManager::Ins().Warning("کد دعوت وارد نشده است");
        co_return;
    }
    if (!_spacing.TryPass())
        co_return;
    // Codes are shown in upper case but sent in lower case, so the user may type either.
    if (const auto wallet = co_await SubmitInviteCode::Request(view.inputField.toLower())) {
        DataManager_Resources::Sync(*wallet);
        Lock();
    }
}

void InviteUiManager::Copy()
{
    Utilities::Copy(_inviteCode);
    LocalNotificationManager::Ins().Success("کد معرف شما با موفقیت کپی شد");
}

void InviteUiManager::Share()
{
    Utilities::Copy(_inviteCode);
    ShareManager::ShareText(_inviteCode);
}
