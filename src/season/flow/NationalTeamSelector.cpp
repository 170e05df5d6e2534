#include "season/flow/NationalTeamSelector.h"

#include "core/model/CompetitionEnums.h"
#include "core/util/CountryFlagHolder.h"
#include "engine/base/Lists.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/EnumParser.h"
#include "engine/tasks/Wait.h"
#include "season/reference/TeamDataHolder.h"

namespace {

constexpr auto ChoiceKey = "PlayerNationalTeam";

} // namespace

QString NationalTeamSelector::TeamId()
{
    return Preferences::GetString(ChoiceKey, "iran");
}

Task<bool> NationalTeamSelector::Ask()
{
    const auto item = [](const TeamData& nation) {
        return NationalTeamSelectorItem{nation.name_en, nation.name_fa, CountryFlagHolder::GetFlag(nation.name_en)};
    };
    view = {.panel = true,
            .items = Map(TeamDataHolder::LoadLeagueData(EnumName(TournamentType::FIFA_WorldCup)).team, item),
            .lastChoice = TeamId()};
    _selectNationalTeam = false;

    co_await WaitUntil([this] { return !view.panel; });
    co_return _selectNationalTeam;
}

void NationalTeamSelector::Select(const QString& name)
{
    Preferences::SetString(ChoiceKey, name);
    _selectNationalTeam = true;
    view.panel = false;
}
