/*
 * Finds a banner picture by the last part of its key, from a list read once.
 */
#include "events/campaign/CampaignHelper.h"

#include "engine/assets/Pictures.h"
#include "engine/base/Lists.h"

QString CampaignHelper::GetSprite(const QString& name)
{
    static const QStringList sprites = Pictures::KeysIn("Data/CampaignImages");
    const QString* found =
        FindIf(sprites, [&](const QString& key) { return key.section('/', -1).contains(name, Qt::CaseInsensitive); });
    // Every key contains an empty name, so that case must be sent to the default here.
    return found && !name.isEmpty() ? *found : Default;
}
