#pragma once

#include "club/gameplan/Formation.h"
#include "engine/scene/SceneSingleton.h"

/// One button of the formation chooser.
struct FormationController {
    FormationType formationType = {};
    QString formationName;
    std::vector<FormationSpot> spots;
};

/// The formation chooser, and the formations' names. The choice itself lives in the club record.
class FormationManager : public SceneSingleton<FormationManager> {
public:
    /// The server has accepted a choice.
    static inline Event<FormationType> OnSaveFormation;

    /// A formation was chosen or loaded; its layout follows.
    static inline Event<FormationType> OnChangeFormation;
    static inline Event<const Formation&> OnSendFormation;

    struct View {
        bool formationsPanel = false;
        std::vector<FormationController> formationsController;
    } view;

    static QString FormationToPersian(FormationType formation);
    static QString FormationToPersian(const QString& name);
    static FormationType GetRandomFormation();

    /// The formations that the analyst advises against an opponent, as one text.
    static QString SuggestCounterFormationToPersian(FormationType opponentFormation, int playerOverall,
                                                    int opponentOverall);

    FormationManager();

    void ActivePanel(bool isActive) { view.formationsPanel = isActive; }
    Task<> ChangeFormationSave(FormationType type);
    void ChangeFormation(FormationType type);
};

BOOST_DESCRIBE_STRUCT(FormationController, (), (formationType, formationName, spots))
BOOST_DESCRIBE_STRUCT(FormationManager::View, (), (formationsPanel, formationsController))
BOOST_DESCRIBE_STRUCT(FormationManager, (), (ActivePanel, ChangeFormationSave))
