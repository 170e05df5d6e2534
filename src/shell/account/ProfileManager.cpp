#include "shell/account/ProfileManager.h"

#include "core/data/DataManager.h"
#include "core/util/Utilities.h"
#include "shell/notices/LocalNotificationManager.h"

ProfileManager::ProfileManager()
{
    view.accountId = "<color=white>#</color>" + Utilities::DeviceId();
    Listen(DataManager::OnReciveProfile, [this](const Profile& profile) { view.profileName = profile.nickname; });
}

void ProfileManager::CopyId()
{
    Utilities::Copy(Utilities::DeviceId());
    LocalNotificationManager::Ins().Success("آی دی اکانت شما با موفقیت کپی شد");
}
