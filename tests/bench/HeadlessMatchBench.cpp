#include "bench/Budget.h"
#include "match/headless/MatchSimulatorEngine.h"
#include "season/competitions/LeagueCompetition.h"
#include "support/SampleWorld.h"

namespace {

/// Between computer teams with their head coaches and players, as on a match day.
void MeasureHeadlessMatch()
{
    SampleWorld::Load();
    const LeagueCompetition league(SampleWorld::Teams("Spain_Laliga", 20), LeagueType::Spain_Laliga, DateTime{});
    const double season = MedianMilliseconds(15, [&] {
        for (const auto& fixture : league.Matches) {
            CompactMatchData match = *fixture;
            MatchSimulatorEngine().Simulate(league, match, 0, true);
        }
    });
    Budget::Report("A headless match", 1000 * season / static_cast<double>(league.Matches.size()), 100, "us");
}

const Budget headlessMatch("headless match", MeasureHeadlessMatch);

} // namespace
