#pragma once

#include "core/model/ClubEnums.h"

/// Each style beats the next, and the last beats the first.
enum class FormationStyle { Attack, Defense, Normal };

/// Read from the last letter of the formation's name.
FormationStyle GetFormationStyle(FormationType formation);

/// The tactic that goes with the formation's style.
TacticType SuggestTacticForFormation(FormationType formation);

/// What a team gains by playing that tactic.
int GetTeamChemistryBonus(FormationType formation, TacticType tactic);
