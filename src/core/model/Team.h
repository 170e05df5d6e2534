#pragma once

#include "core/model/ClubEnums.h"
#include "net/records/ClubRecords.h"

/// The user's club.
struct Team {
    /// The real club whose crest it wears.
    QString teamUniqId;
    QString teamName;
    QString clothPath;
    FormationType formationType = {};
    TacticType tacticType = {};

    static Team ForNewClub(const QString& teamName);
    static Team FromServer(const TeamCollection& team);
    TeamCollection ToServer(const QString& deviceId) const;

    /// The crest's picture key.
    QString GetLogo() const;
};
BOOST_DESCRIBE_STRUCT(Team, (), (teamUniqId, teamName, clothPath, formationType, tacticType))
