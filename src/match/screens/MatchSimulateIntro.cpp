/*
 * Fills the intro's view once from the match held by MatchSimulatorVisual, then steps its two
 * panel flags through timed waits. A skip stops the waits through the shared stop source, and both
 * ways out end in SkipVideo, which hides everything.
 */
#include "match/screens/MatchSimulateIntro.h"

#include "club/gameplan/GamePlanSquadManager.h"
#include "club/stadium/StadiumCatalogue.h"
#include "core/data/DataManager.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "match/realtime/MatchSimulatorVisual.h"
#include "season/competitions/Competition.h"
#include "season/reference/CompetitionLogoHolder.h"
#include "season/reference/LeagueNameHelper.h"

namespace {

// The card shows from second 5 to second 10, and the panel closes at second 12.
constexpr double ClipSeconds = 5;
constexpr double CardSeconds = 5;
constexpr double ClosingSeconds = 2;

int PowerOf(const CompetitionTeamShell& team)
{
    return team.Overall + (team.IsPlayer()
                               ? GamePlanSquadManager::Ins().GetTOWOVerall()
                               : GamePlanSquadManager::GetTOWOVerall(team.Overall, team.GetPlayersIdList()));
}

/// The user's own ground, or for an away match any but the last of the catalogue.
QString StadiumName(const CompetitionTeamShell& home)
{
    const std::vector<StadiumDataModel>& stadiums = StadiumCatalogue::Data();
    const StadiumDataModel* stadium = nullptr;
    // The pointer stays null for an away match with an empty catalogue, and the general word below
    // then stands in for the name.
    if (home.IsPlayer())
        stadium = StadiumCatalogue::Find(DataManager::data->facility.stadium.current);
    else if (!stadiums.empty())
        stadium = &stadiums[Random::Range(0, Count(stadiums) - 1)];
    return stadium ? stadium->name : "ورزشگاه";
}

} // namespace

Task<> MatchSimulateIntro::Initialize(std::shared_ptr<Competition> comps)
{
    // A stop source cannot be reset once stopped, so each run gets a fresh one. Stopping the old
    // one ends an earlier run that is still waiting, which would otherwise change the new run's
    // panels.
    std::exchange(_cts, {}).request_stop();
    const std::stop_token token = _cts.get_token();
    const MatchSimulatorVisual& sim = MatchSimulatorVisual::Ins();
    view = {.panel = true,
            .leagueIcon = CompetitionLogoHolder::GetTrophy(comps->Type, comps->SubType()),
            .leagueTitle = LeagueNameHelper::Get(comps->Type, comps->SubType()),
            .stadiumName = StadiumName(*sim.homeTeam.team),
            .homeTeam = MatchSide::Of(sim.homeTeam),
            .awayTeam = MatchSide::Of(sim.awayTeam),
            .homePower = PowerOf(*sim.homeTeam.team),
            .awayPower = PowerOf(*sim.awayTeam.team)};

    try {
        co_await Delay(ClipSeconds, token);
        view.matchDataPanel = true;
        co_await Delay(CardSeconds, token);
        view.matchDataPanel = false;
        co_await Delay(ClosingSeconds, token);
        SkipVideo();
    } catch (const OperationCanceled&) {
        // Skipped: the match begins.
    }
}

void MatchSimulateIntro::OnSkipClicked()
{
    // The cancelled wait leaves the view as it is, so the panels have to be hidden here.
    _cts.request_stop();
    SkipVideo();
}

void MatchSimulateIntro::SkipVideo()
{
    view.panel = false;
    view.matchDataPanel = false;
}
