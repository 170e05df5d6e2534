/*
 * Applies the profile rules for names, differing between manager and club only in the rule used.
 */
#include "shell/starter/NameCheck.h"

#include "core/model/ProfileRules.h"
#include "shell/notices/LocalNotificationManager.h"

namespace {

bool HasLength(const QString& name, const ProfileRules::NameRule& rule)
{
    // A name of exactly the shortest length passes. Spaces count, as nothing is trimmed.
    if (name.size() >= rule.shortest)
        return true;
    LocalNotificationManager::Ins().Error(rule.tooShortText);
    return false;
}

} // namespace

bool NameCheck::Manager(const QString& name)
{
    return HasLength(name, ProfileRules::Nickname);
}

bool NameCheck::Club(const QString& name)
{
    return HasLength(name, ProfileRules::TeamName);
}
