/*
 * Sets up the global catalogues and an empty user record, generates teams from real league data
 * and plays competitions with the headless simulator. Load has to run first, since the other
 * functions read what it fills. Unlike SampleCompetitions, the results here come from simulated
 * matches.
 */
#include "support/SampleWorld.h"

#include "club/gameplan/FormationManager.h"
#include "club/gameplan/TacticManager.h"
#include "club/staff/StaffCatalogue.h"
#include "core/config/StoredConfig.h"
#include "core/data/DataManager.h"
#include "core/util/Utilities.h"
#include "match/headless/MatchSimulatorEngine.h"
#include "match/headless/MatchSimulatorSyncUserSquad.h"
#include "season/calendar/SeasonDates.h"
#include "season/competitions/FastTeamGenerator.h"
#include "season/reference/SeasonCatalogues.h"
#include "season/reference/TeamDataHolder.h"
#include "season/store/DataManager_League.h"
#include "support/BuiltContent.h"

void SampleWorld::Load()
{
    storedConfig = BuiltContent::Load();
    InitializeSeasonCatalogues(storedConfig);
    StaffCatalogue::InitializeStaffData(storedConfig);
    // The fresh record drops what an earlier test left, and must exist before the squad is
    // assigned.
    DataManager::data = std::make_shared<DataStruct>();
    DataManager::data->squad = Squad::ForNewClub();
}

TeamShells SampleWorld::Teams(const QString& league, int count)
{
    TeamShells teams;
    for (int index = 0; index < count; ++index) {
        // The count must not exceed the number of clubs in the league.
        const TeamData& club = TeamDataHolder::LoadLeagueData(league).team.at(index);
        CompetitionTeamShell& team = *teams.emplace_back(std::make_shared<CompetitionTeamShell>());
        team.TeamUniqueId = team.TeamId = club.name_en;
        team.Overall = club.formationOverall;
        team.FormationType = FormationManager::GetRandomFormation();
        team.TacticType = TacticManager::GetRandomTactic();
        // Reads the id, overall and formation from the shell, so these are set first.
        team.CachedPlayers =
            FastTeamGenerator::GenerateTeam(team.TeamId, team.Overall, team.FormationType, league == "FIFA_WorldCup");
    }
    return teams;
}

TeamShells SampleWorld::TeamsWithUser(const QString& league, int count)
{
    const TeamShells teams = Teams(league, count);
    // Needs a count of at least 1. Only the unique id changes, so TeamId still names the club
    // whose place the user takes.
    teams.front()->TeamUniqueId = Utilities::DeviceId();
    MatchSimulatorSyncUserSquad::SyncSquad(*teams.front());
    return teams;
}

void SampleWorld::Play(Competition& competition, int matchDays)
{
    for (int day = 0; day < matchDays; ++day) {
        const Fixtures open = Filter(competition.Matches, [](const auto& match) { return !match->IsEnded; });
        for (const auto& match : open) {
            // One pass plays the fixtures that start together with the first open one. With open
            // fixtures at 18:00, 18:00 and 20:00, the first two are played and the third waits for
            // the next pass. When none is open, the loop body never runs and front() is not
            // reached.
            if (match->BeginTimeStamp == open.front()->BeginTimeStamp)
                MatchSimulatorEngine().Simulate(competition, *match, 0, true);
        }
        // Called after every match day, so that a round that has just ended can bring its next
        // fixtures before the following pass.
        competition.TryAdvance(SeasonDates::LeagueTeamCount(DataManager_League::ActiveCompetitions()));
    }
    competition.TryFinish();
}
