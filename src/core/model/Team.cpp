/*
 * Builds a club, either new or from its server record, turns it back into that record and picks
 * its crest.
 */
#include "core/model/Team.h"

#include "engine/assets/Pictures.h"
#include "engine/reflect/EnumParser.h"

Team Team::ForNewClub(const QString& teamName)
{
    return {.teamUniqId = "Arsenal",
            .teamName = teamName,
            .formationType = FormationType::B_433,
            .tacticType = TacticType::Attack};
}

Team Team::FromServer(const TeamCollection& team)
{
    // Enums travel as their names, and clothPath crosses in neither direction, so a loaded team
    // starts with it empty.
    return {.teamUniqId = team.teamUniqId,
            .teamName = team.teamName,
            .formationType = EnumParser<FormationType>::Parse(team.formationType),
            .tacticType = EnumParser<TacticType>::Parse(team.tacticType)};
}

TeamCollection Team::ToServer(const QString& deviceId) const
{
    return {deviceId, teamUniqId, teamName, EnumName(formationType), EnumName(tacticType)};
}

QString Team::GetLogo() const
{
    return Pictures::OrDefault("crests/" + teamUniqId, "crests/default");
}
