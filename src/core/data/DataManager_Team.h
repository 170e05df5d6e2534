#pragma once

#include "core/model/Team.h"

/// Changes of the club record.
class DataManager_Team {
public:
    /// A registered club keeps the name that the user gave it.
    static void SetTeam(const QString& teamuniqId, const QString& teamName);

    static void ChangeTeamName(const QString& teamName);
    static void ChangeFormation(FormationType formation);
    static void ChangeTactic(TacticType tactic);
};
