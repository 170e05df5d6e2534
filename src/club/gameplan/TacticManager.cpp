/*
 * Turns tactics into Persian names and carries a new choice from the chooser to the server, then
 * to the club record and the listeners. A choice made here goes through ChangeTacticSave, which
 * raises OnSaveTactics and then joins the path that a loaded tactic takes, ChangeTactic. That
 * shared end announces the tactic and closes the panel.
 */
#include "club/gameplan/TacticManager.h"

#include "club/gameplan/AdviceText.h"
#include "club/gameplan/GamePlanTeamManager.h"
#include "core/data/DataManager_Team.h"
#include "engine/base/Lists.h"
#include "engine/reflect/RandomMember.h"
#include "match/analysis/MatchSimulatorChanceHandler.h"
#include "net/requests/Requests.h"

namespace {

/// By TacticType.
constexpr const char* TacticNames[] = {"دفاع اتوبوسی", "دفاع", "ضد حمله",    "پاس بلند", "پاس کوتاه", "سانتر",
                                       "شوت",          "حمله", "حمله سنگین", "پرس",      "تیکی تاکا"};

} // namespace

QString TacticManager::TacticTypeToPersian(TacticType tactic)
{
    const int number = static_cast<int>(tactic);
    // The table has 11 names, so 0 to 10 pass and 11 throws. A new TacticType needs a name here in
    // the same position, or the constructor below, which names every type, throws too.
    if (!HasIndex(TacticNames, number))
        throw Error("No tactic has the number " + QString::number(number));
    return TacticNames[number];
}

QString TacticManager::TacticTypeToPersian(const QString& name)
{
    return TacticTypeToPersian(EnumParser<TacticType>::Parse(name));
}

TacticType TacticManager::GetRandomTactic()
{
    return RandomMember<TacticType>();
}

QString TacticManager::SuggestCounterFormationToPersian(TacticType opponentTactic, int playerOverall,
                                                        int opponentOverall)
{
    return AdviceText(MatchSimulatorChanceHandler::SuggestCounterTactic(opponentTactic, playerOverall, opponentOverall),
                      TacticTypeToPersian);
}

TacticManager::TacticManager()
{
    for (const TacticType type : EnumValues<TacticType>())
        view.tacticsController.push_back({type, TacticTypeToPersian(type)});
    // A loaded tactic goes straight to ChangeTactic and does not raise OnSaveTactics, so loading
    // is not treated as a new choice.
    Listen(GamePlanTeamManager::OnGetTactics, &TacticManager::ChangeTactic);
    Listen(OnSaveTactics, &DataManager_Team::ChangeTactic);
}

Task<> TacticManager::ChangeTacticSave(TacticType type)
{
    // On a failed request neither event is raised and the panel stays as it was, so the user can
    // choose again.
    if (!co_await RequestToUpdateTactic::Request(EnumName(type)))
        co_return;
    // Raised before ChangeTactic, so that the record's handler is called ahead of those that react
    // to OnChangeTactic.
    OnSaveTactics.Raise(type);
    ChangeTactic(type);
}

void TacticManager::ChangeTactic(TacticType type)
{
    OnChangeTactic.Raise(type);
    ActivePanel(false);
}
