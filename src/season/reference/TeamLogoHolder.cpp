/*
 * Looks a crest up by club id, with the shared default as its fallback.
 */
#include "season/reference/TeamLogoHolder.h"

#include "engine/assets/Pictures.h"

QString TeamLogoHolder::GetTeamLogo(const QString& teamId)
{
    return Pictures::OrDefault("crests/" + teamId, Default);
}
