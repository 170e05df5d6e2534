/*
 * Fills the profile's name and account id from two data events, and copies the id to the clipboard
 * on request.
 */
#include "shell/account/ProfileManager.h"

#include "core/data/DataManager.h"
#include "core/util/Utilities.h"
#include "shell/notices/LocalNotificationManager.h"

ProfileManager::ProfileManager()
{
    Listen(DataManager::OnReciveUserAccount, &ProfileManager::InitializeAccountId);
    Listen(DataManager::OnReciveProfile, [this](const Profile& profile) { view.profileName = profile.nickname; });
}

void ProfileManager::InitializeAccountId(const UserCollection& user)
{
    // Kept apart from the view because the view's text carries colour markup and a hash sign,
    // while CopyId must copy the bare id.
    _publicId = user.payload;
    view.accountId = "<color=white>#</color>" + _publicId;
}

void ProfileManager::CopyId()
{
    Utilities::Copy(_publicId);
    LocalNotificationManager::Ins().Success("آی دی اکانت شما با موفقیت کپی شد");
}
