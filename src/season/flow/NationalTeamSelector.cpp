/*
 * Lets a coroutine wait while the user picks a country. Ask opens the panel and polls it until
 * Select or Cancel closes it, and only Select stores the name and sets the flag that Ask returns.
 * The choice is kept in the preferences, where TeamId finds it again.
 */
#include "season/flow/NationalTeamSelector.h"

#include "core/data/DataManager.h"
#include "core/model/CompetitionEnums.h"
#include "core/util/CountryFlagHolder.h"
#include "engine/base/Lists.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/EnumParser.h"
#include "engine/tasks/Wait.h"
#include "season/reference/TeamDataHolder.h"

namespace {

constexpr auto ChoiceKey = "PlayerNationalTeam";
constexpr double SecondsBetweenLooks = 0.5;

} // namespace

NationalTeamSelectorItem NationalTeamSelectorItem::Setup(const QString& name)
{
    return {name, TeamDataHolder::GetTeamNameFa(name), CountryFlagHolder::GetFlag(name)};
}

NationalTeamSelector::NationalTeamSelector()
{
    Listen(DataManager::OnDataReady, &NationalTeamSelector::Initialize);
}

void NationalTeamSelector::Initialize()
{
    const auto& nations = TeamDataHolder::LoadLeagueData(EnumName(TournamentType::FIFA_WorldCup)).team;
    view = {.items = Map(Map(nations, &TeamData::name_en), NationalTeamSelectorItem::Setup)};
}

QString NationalTeamSelector::TeamId()
{
    return Preferences::GetString(ChoiceKey, "iran");
}

Task<bool> NationalTeamSelector::Ask()
{
    // Cleared on each asking, or a choice made for an earlier season would turn a cancel into a
    // yes.
    _selectNationalTeam = false;
    view.lastChoice = TeamId();
    view.panel = true;
    while (view.panel)
        co_await Delay(SecondsBetweenLooks);
    co_return _selectNationalTeam;
}

void NationalTeamSelector::Select(const QString& name)
{
    Preferences::SetString(ChoiceKey, name);
    // Set before the panel closes, because the closed panel is what ends the wait in Ask.
    _selectNationalTeam = true;
    view.panel = false;
}
