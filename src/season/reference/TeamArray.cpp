/*
 * Turns a club's position in the league into its crest key; at() throws std::out_of_range for a
 * bad index.
 */
#include "season/reference/TeamArray.h"

#include "season/reference/TeamLogoHolder.h"

QString TeamArray::GetLogo(int index) const
{
    return TeamLogoHolder::GetTeamLogo(team.at(index).name_en);
}
