/*
 * Builds the chooser's buttons once and passes each choice on. A loaded formation enters at
 * ChangeFormation, while a user's choice goes through ChangeFormationSave and reaches the same
 * method only after the server accepts it.
 */
#include "club/gameplan/FormationManager.h"

#include "club/gameplan/AdviceText.h"
#include "club/gameplan/GamePlanTeamManager.h"
#include "core/data/DataManager_Team.h"
#include "core/model/Player.h"
#include "engine/base/Lists.h"
#include "engine/reflect/RandomMember.h"
#include "match/analysis/MatchSimulatorChanceHandler.h"
#include "net/requests/Requests.h"

namespace {

FormationController ButtonOf(FormationType type)
{
    FormationController button{type, FormationManager::FormationToPersian(type), {}};
    const Formation layout(type);
    for (int slot = 0; slot < Player::StarterCount; ++slot)
        button.spots.push_back(layout.CurrentPlayerTransformPositoin(slot));
    return button;
}

} // namespace

// The last letter decides the variant, not the first: D_424 is the standard one and D_424D the
// defensive one. `mid(2, 3)` takes the 424 from both.
QString FormationManager::FormationToPersian(FormationType formation)
{
    // A member's name is a letter, "_", the three digits and the variant's letter.
    const QString name = EnumName(formation);
    if (name.isEmpty())
        throw Error("No formation has the number " + QString::number(static_cast<int>(formation)));
    const QString variant = name.endsWith('D') ? "دفاعی" : name.endsWith('A') ? "حمله‌ای" : "استاندارد";
    return name.mid(2, 3) + " " + variant;
}

QString FormationManager::FormationToPersian(const QString& name)
{
    return FormationToPersian(EnumParser<FormationType>::Parse(name));
}

FormationType FormationManager::GetRandomFormation()
{
    return RandomMember<FormationType>();
}

QString FormationManager::SuggestCounterFormationToPersian(FormationType opponentFormation, int playerOverall,
                                                           int opponentOverall)
{
    // AdviceText takes a plain function pointer, which selects the overload for the enum.
    return AdviceText(
        MatchSimulatorChanceHandler::SuggestCounterFormation(opponentFormation, playerOverall, opponentOverall),
        FormationToPersian);
}

FormationManager::FormationManager()
{
    view.formationsController = Map(EnumValues<FormationType>(), ButtonOf);
    Listen(GamePlanTeamManager::OnGetFormation, &FormationManager::ChangeFormation);
    Listen(OnSaveFormation, &DataManager_Team::ChangeFormation);
}

Task<> FormationManager::ChangeFormationSave(FormationType type)
{
    // A refused request leaves the panel open and the formation as it was.
    if (!co_await RequestToUpdateFormation::Request(EnumName(type)))
        co_return;
    // The club record's listener is told before the new layout goes out to the screens.
    OnSaveFormation.Raise(type);
    ChangeFormation(type);
}

void FormationManager::ChangeFormation(FormationType type)
{
    ActivePanel(false);
    OnChangeFormation.Raise(type);
    // The layout is a temporary that ends with this statement, so a listener that needs it later
    // must copy it.
    OnSendFormation.Raise(Formation(type));
}
