#include "bench/Budget.h"
#include "core/data/DataManager.h"
#include "season/flow/MatchDayRun.h"
#include "season/store/DataManager_League.h"
#include "support/GameDriver.h"
#include "support/SeasonSteps.h"

namespace {

/// The largest season there is: twenty clubs, their cup, a tournament and the World Cup.
void StartSeason()
{
    DataManager::data->careerStats.stats.UnlockedTournaments = {TournamentType::UEFA_ChampionsLeague};
    SeasonSteps::CreateSeason(LeagueType::English_PermierLeague);
}

void Season()
{
    GameDriver game;
    game.LaunchWithClub();
    Budget::Report("Starting a season with all its competitions", MedianMilliseconds(9, StartSeason), 100, "ms");

    const auto league = DataManager_League::FindLeague();
    DateTime day{league->Matches.front()->BeginTimeStamp};
    const auto times = TimeRuns(2 * Count(league->Teams) - 2,
                                [&] { MatchDayRun::SimulateMatches(std::exchange(day, day + TimeSpan::Days(7))); });
    Budget::Report("The computer fixtures of the busiest match day", times.back(), 16, "ms");
}

const Budget season("season", Season);

} // namespace
