/*
 * Builds picture keys from a root folder, a competition type and an id; the logo and trophy
 * getters differ only in their root.
 */
#include "season/reference/CompetitionLogoHolder.h"

#include "engine/assets/Pictures.h"
#include "engine/reflect/EnumParser.h"

namespace {

QString PictureOf(const QString& root, CompetitionType type, const QString& id)
{
    // League pictures sit directly in the root, others in a folder named after their type, as in
    // "Data/0_Trophy/Knockout/" + id. The default comes from that same folder.
    const QString folder = type == CompetitionType::League ? root : root + EnumName(type) + "/";
    return Pictures::OrDefault(folder + id, folder + "default");
}

} // namespace

QString CompetitionLogoHolder::Get(CompetitionType type, const QString& id)
{
    return PictureOf("Data/0_LeagueLogo/", type, id);
}

QString CompetitionLogoHolder::GetTrophy(CompetitionType type, const QString& id)
{
    return PictureOf("Data/0_Trophy/", type, id);
}

QString CompetitionLogoHolder::League(const QString& id)
{
    return Get(CompetitionType::League, id);
}
