/*
 * Two labels that follow the choosers' change events. Each event replaces the whole view, so the
 * value and its text stay a pair.
 */
#pragma once

#include "club/gameplan/FormationManager.h"
#include "club/gameplan/TacticManager.h"

/// Shows the club's formation.
class FormationVisual : public SceneSingleton<FormationVisual> {
public:
    struct View {
        // Zero is also the number of a real formation, so before the first event only the empty
        // text shows that none has arrived.
        FormationType formationType = {};
        QString formationText;
    } view;

    FormationVisual()
    {
        // This event covers loaded formations as well as newly saved ones.
        Listen(FormationManager::OnChangeFormation,
               [this](FormationType type) { view = {type, FormationManager::FormationToPersian(type)}; });
    }
};

/// Shows the club's tactic.
class TacticVisual : public SceneSingleton<TacticVisual> {
public:
    struct View {
        TacticType tacticType = {};
        QString tacticTxt;
    } view;

    TacticVisual()
    {
        Listen(TacticManager::OnChangeTactic,
               [this](TacticType type) { view = {type, TacticManager::TacticTypeToPersian(type)}; });
    }
};

BOOST_DESCRIBE_STRUCT(FormationVisual::View, (), (formationType, formationText))
BOOST_DESCRIBE_STRUCT(FormationVisual, (), ())
BOOST_DESCRIBE_STRUCT(TacticVisual::View, (), (tacticType, tacticTxt))
BOOST_DESCRIBE_STRUCT(TacticVisual, (), ())
