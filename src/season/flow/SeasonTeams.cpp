/*
 * Builds the team shells that a new competition starts with. Each generator asks SeasonClubs for
 * rivals, naming the user's team, and hands them to Field, which puts the user's shell first and
 * adds a computer shell for each rival. The user's shell is filled from the account, a rival's
 * from random picks and a generated squad.
 */
#include "season/flow/SeasonTeams.h"

#include "club/gameplan/FormationManager.h"
#include "club/gameplan/TacticManager.h"
#include "club/staff/StaffCatalogue.h"
#include "core/data/DataManager.h"
#include "core/util/Utilities.h"
#include "season/competitions/FastTeamGenerator.h"
#include "season/competitions/SeasonClubs.h"
#include "season/flow/NationalTeamSelector.h"

#include <QUuid>

namespace {

using SeasonClubs::Clubs;

CompetitionTeamShell UserShell(const QString& teamId)
{
    const DataStruct& account = *DataManager::data;
    // The overall is the formation's total shared among the starters: with 11 of them, a total of
    // 880 gives 80.
    return {.TeamUniqueId = Utilities::DeviceId(),
            .TeamId = teamId,
            .Overall = account.squad.FormationOverall() / Player::StarterCount,
            .FormationType = account.team.formationType,
            .TacticType = account.team.tacticType,
            .HeadCoach = "",
            .CachedPlayers =
                Map(account.squad.players, [](const PlayerPtr& card) { return CachedPlayer{card->id, card->uid}; })};
}

CompetitionTeamShell ComputerShell(const TeamData& club, bool isNation)
{
    // Drawn once and kept, because the shell and the squad generated for it have to agree on the
    // formation.
    const FormationType formation = FormationManager::GetRandomFormation();
    // May be null, and the shell then has an empty coach id, as the user's shell does.
    const HeadcoachDetails* coach = StaffCatalogue::GetRandomHeadcoach(club.formationOverall);
    return {.TeamUniqueId = QUuid::createUuid().toString(QUuid::WithoutBraces),
            .TeamId = club.name_en,
            .Overall = club.formationOverall,
            .FormationType = formation,
            .TacticType = TacticManager::GetRandomTactic(),
            .HeadCoach = coach ? coach->id : "",
            .CachedPlayers = FastTeamGenerator::GenerateTeam(club.name_en, club.formationOverall, formation, isNation)};
}

/// The club, or nation, that the user plays as.
QString UserTeam(bool isNation = false)
{
    // The country is the picker's stored choice, so the user has to be asked before the World
    // Cup's teams are made.
    return isNation ? NationalTeamSelector::TeamId() : DataManager::data->team.teamUniqId;
}

/// The user's shell and those of the rivals.
TeamShells Field(const Clubs& rivals, bool areNations = false)
{
    TeamShells shells{std::make_shared<CompetitionTeamShell>(UserShell(UserTeam(areNations)))};
    for (const TeamData& rival : rivals)
        shells.push_back(std::make_shared<CompetitionTeamShell>(ComputerShell(rival, areNations)));
    return shells;
}

} // namespace

TeamShells SeasonTeams::GenerateTeamShells(LeagueType league)
{
    return Field(SeasonClubs::LeagueRivals(league, UserTeam()));
}

TeamShells SeasonTeams::GenerateCupTeamShells(LeagueType selectedLeague, int targetSize)
{
    return Field(SeasonClubs::CupRivals(selectedLeague, targetSize, UserTeam()));
}

TeamShells SeasonTeams::GenerateTournamentTeams(int maxTeams, TournamentType tournament)
{
    // One flag serves both calls. If they differed, the team named to the rival search would not
    // be the one that Field adds for the user.
    const bool isWorldCup = tournament == TournamentType::FIFA_WorldCup;
    return Field(SeasonClubs::TournamentRivals(tournament, maxTeams, UserTeam(isWorldCup)), isWorldCup);
}
