#include "shell/starter/NameCheck.h"

#include "core/model/ProfileRules.h"
#include "shell/notices/LocalNotificationManager.h"

namespace {

bool HasLength(const QString& name, int minimum)
{
    if (name.size() >= minimum)
        return true;
    LocalNotificationManager::Ins().Error(QString("نام وارد شده باید بیشتر از %1 حرف باشد").arg(minimum - 1));
    return false;
}

} // namespace

bool NameCheck::Manager(const QString& name)
{
    return HasLength(name, ProfileRules::ShortestNickname);
}

bool NameCheck::Club(const QString& name)
{
    return HasLength(name, ProfileRules::ShortestTeamName);
}
