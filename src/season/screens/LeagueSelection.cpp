/*
 * Builds the league cards from the configuration, the squad and the career, and checks entry when
 * one is picked. CardOf gathers it all for one league; Initialize maps it over the leagues on
 * offer, and Pick calls it again for the chosen one. A pick that passes goes on to the
 * confirmation dialog, so no season starts here.
 */
#include "season/screens/LeagueSelection.h"

#include "club/gameplan/LineUpPower.h"
#include "core/data/DataManager.h"
#include "core/util/Utilities.h"
#include "season/career/CareerStatsManager.h"
#include "season/career/CompetitionListProvider.h"
#include "season/competitions/SeasonPlan.h"
#include "season/reference/CompetitionLogoHolder.h"
#include "season/reference/LeagueNameHelper.h"
#include "season/reference/TeamDataHolder.h"
#include "season/screens/LeagueCompetitionManager.h"
#include "season/store/DataManager_League.h"
#include "shell/notices/LocalNotificationManager.h"

namespace {

int SquadPower()
{
    return LineUpPower::Of(DataManager::data->squad, DataManager::data->team.formationType);
}

int First(const std::vector<int>& rewards)
{
    // Entry 0 is the champion's in the finish rewards and the win's in the match rewards, so {50,
    // 20, 10} gives 50, and an empty list gives 0. GameplayRewardFinish is laid out differently:
    // its entry 0 belongs to no place.
    return rewards.empty() ? 0 : rewards.front();
}

QString RequireDescription(LeagueType type, const std::vector<QString>& required)
{
    QStringList names;
    // The required leagues are configured as enumerator names, so one that LeagueType does not
    // know raises an Error here.
    for (const QString& league : required)
        names.append(LeagueNameHelper::Get(CompetitionType::League, league));
    if (names.isEmpty())
        return "";
    return "برای شرکت در " + LeagueNameHelper::GetLeagueName(type) + "، باید در " + names.join(" و ") + " اول شوید";
}

SelectCompetitionItem CardOf(LeagueType type)
{
    const TeamArray& league = TeamDataHolder::LoadLeagueData(type);
    const auto trophy = [](const QString& id) { return CompetitionLogoHolder::GetTrophy(CompetitionType::League, id); };
    // The icon follows the configured iconId, not the league type, so a card's picture can differ
    // from the one in the dialog.
    return {.type = type,
            .title = league.UI.title,
            .icon = CompetitionLogoHolder::League(league.UI.iconId),
            .bg = Utilities::HexColor(league.UI.bgColor),
            .textColor = Utilities::HexColor(league.UI.textColor),
            .buttonColor = Utilities::HexColor(league.UI.buttonColor),
            .buttonTextColor = Utilities::HexColor(league.UI.buttonTextColor),
            .powerNeeded = league.powerRequeired,
            .reward_gem = First(league.finishRewards.league.gem),
            .reward_ttoken = First(league.finishRewards.league.ttoken),
            .matchCoinReward = First(league.ingameRewards.league.coin),
            .trophies = Map(league.trophyRequired, trophy),
            .requireDescription = RequireDescription(type, league.trophyRequired),
            .hasPower = SeasonPlan::IsStrongEnough(type, SquadPower()),
            .hasTitles = SeasonPlan::HasTitles(type, CareerStatsManager::Stats())};
}

} // namespace

void LeagueSelection::Initialize()
{
    const auto league = DataManager_League::FindLeague();
    // The new view is built in full before it is assigned, so an Error from any league leaves the
    // old cards in place. Values follow the order of View's fields.
    view = {SortedBy(Map(CompetitionListProvider::GetOrderedLeagues(), CardOf), &SelectCompetitionItem::powerNeeded),
            SquadPower(), league ? league->SubType() : ""};
}

void LeagueSelection::Pick(LeagueType type)
{
    // The card is built afresh, because the squad or the career may have changed since Initialize
    // filled the view.
    const SelectCompetitionItem card = CardOf(type);
    // Power is checked first, so a user who lacks both power and titles is told only about the
    // power.
    if (!card.hasPower)
        LocalNotificationManager::Ins().Error("قدرت کل شما کمتر از حد مجاز برای شرکت در این رقابت است.");
    else if (!card.hasTitles)
        LocalNotificationManager::Ins().Error(
            "شما پیش‌نیاز لازم برای شرکت در این مسابقه را ندارید.");
    else
        LeagueCompetitionManager::Ins().Active(type);
}
