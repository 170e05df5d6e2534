/*
 * Mirrors the received team into the view. One assignment replaces both fields, so crest and name
 * come from the same event.
 */
#pragma once

#include "core/data/DataManager.h"
#include "season/reference/TeamLogoHolder.h"

/// The club's crest and name on the profile.
class ProfileTeamManager : public SceneSingleton<ProfileTeamManager> {
public:
    struct View {
        QString teamLogo;
        QString teamName;
    } view;

    ProfileTeamManager()
    {
        // The crest is looked up by id, so renaming the club does not change it.
        Listen(DataManager::OnReciveTeam,
               [this](const Team& team) { view = {TeamLogoHolder::GetTeamLogo(team.teamUniqId), team.teamName}; });
    }
};

BOOST_DESCRIBE_STRUCT(ProfileTeamManager::View, (), (teamLogo, teamName))
BOOST_DESCRIBE_STRUCT(ProfileTeamManager, (), ())
