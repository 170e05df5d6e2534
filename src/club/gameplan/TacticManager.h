#pragma once

#include "core/model/ClubEnums.h"
#include "engine/reflect/Reflection.h"
#include "engine/scene/SceneSingleton.h"

/// One button of the tactic chooser.
struct TacticController {
    TacticType tacticType = {};
    QString tacticName;
};

/// The tactic chooser, and the tactics' names. The choice itself lives in the club record.
class TacticManager : public SceneSingleton<TacticManager> {
public:
    /// The server has accepted a choice.
    static inline Event<TacticType> OnSaveTactics;

    /// A tactic was chosen or loaded.
    static inline Event<TacticType> OnChangeTactic;

    struct View {
        bool tacticPanel = false;
        std::vector<TacticController> tacticsController;
    } view;

    static QString TacticTypeToPersian(TacticType tactic);
    static QString TacticTypeToPersian(const QString& name);
    static TacticType GetRandomTactic();

    /// The tactics that the analyst advises against an opponent, as one text.
    static QString SuggestCounterFormationToPersian(TacticType opponentTactic, int playerOverall, int opponentOverall);

    TacticManager();

    void ActivePanel(bool isActive) { view.tacticPanel = isActive; }
    Task<> ChangeTacticSave(TacticType type);
    void ChangeTactic(TacticType type);
};

BOOST_DESCRIBE_STRUCT(TacticController, (), (tacticType, tacticName))
BOOST_DESCRIBE_STRUCT(TacticManager::View, (), (tacticPanel, tacticsController))
BOOST_DESCRIBE_STRUCT(TacticManager, (), (ActivePanel, ChangeTacticSave))
