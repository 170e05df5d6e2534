#include "season/flow/SeasonTeams.h"

#include "club/gameplan/FormationManager.h"
#include "club/gameplan/TacticManager.h"
#include "club/staff/StaffCatalogue.h"
#include "core/data/DataManager.h"
#include "core/util/Utilities.h"
#include "season/competitions/CompetitionEntryRules.h"
#include "season/competitions/FastTeamGenerator.h"
#include "season/flow/NationalTeamSelector.h"
#include "season/reference/TeamDataHolder.h"

#include <QUuid>

namespace {

using Clubs = std::vector<TeamData>;

constexpr std::array CupFillLeagues{LeagueType::Iran_Azadegan, LeagueType::Iran_PermierLeague,
                                    LeagueType::Saudi_ProLeague, LeagueType::StarsLeague,
                                    LeagueType::Portugal_PrimeiraLiga};

void AppendClubs(Clubs& clubs, LeagueType league)
{
    std::ranges::copy(TeamDataHolder::LoadLeagueData(league).team, std::back_inserter(clubs));
}

/// Removes the club that the user plays as, so that it never meets itself. Whether it was there.
bool WithoutClub(Clubs& clubs, const QString& userTeam)
{
    return std::erase_if(clubs, [&](const TeamData& club) { return club.name_en == userTeam; }) > 0;
}

/// The user takes the place of their own club, or else of the league's last.
Clubs RivalsIn(LeagueType league)
{
    Clubs clubs = TeamDataHolder::LoadLeagueData(league).team;
    if (!WithoutClub(clubs, DataManager::data->team.teamUniqId) && !clubs.empty())
        clubs.pop_back();
    return clubs;
}

CompetitionTeamShell UserShell(const QString& teamId)
{
    const DataStruct& account = *DataManager::data;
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
    const FormationType formation = FormationManager::GetRandomFormation();
    const HeadcoachDetails* coach = StaffCatalogue::GetRandomHeadcoach(club.formationOverall);
    return {.TeamUniqueId = QUuid::createUuid().toString(QUuid::WithoutBraces),
            .TeamId = club.name_en,
            .Overall = club.formationOverall,
            .FormationType = formation,
            .TacticType = TacticManager::GetRandomTactic(),
            .HeadCoach = coach ? coach->id : "",
            .CachedPlayers = FastTeamGenerator::GenerateTeam(club.name_en, club.formationOverall, formation, isNation)};
}

/// The user's shell and those of the first rivals other than the user's own team, `size` in all if there are enough.
TeamShells Field(Clubs rivals, int size, bool areNations = false)
{
    const QString userTeam = areNations ? NationalTeamSelector::TeamId() : DataManager::data->team.teamUniqId;
    WithoutClub(rivals, userTeam);
    TeamShells shells{std::make_shared<CompetitionTeamShell>(UserShell(userTeam))};
    for (int index = 0; index < std::min(size - 1, Count(rivals)); ++index)
        shells.push_back(std::make_shared<CompetitionTeamShell>(ComputerShell(rivals[index], areNations)));
    return shells;
}

} // namespace

TeamShells SeasonTeams::GenerateTeamShells(LeagueType league)
{
    const Clubs rivals = RivalsIn(league);
    return Field(rivals, Count(rivals) + 1);
}

TeamShells SeasonTeams::GenerateCupTeamShells(LeagueType selectedLeague, int targetSize)
{
    Clubs rivals = RivalsIn(selectedLeague);
    for (const LeagueType league : CupFillLeagues) {
        if (league != selectedLeague && Count(rivals) + 1 < targetSize)
            AppendClubs(rivals, league);
    }
    return Field(rivals, targetSize);
}

TeamShells SeasonTeams::GenerateTournamentTeams(int maxTeams, TournamentType tournament)
{
    const bool isWorldCup = tournament == TournamentType::FIFA_WorldCup;
    Clubs candidates = isWorldCup ? TeamDataHolder::LoadLeagueData(EnumName(tournament)).team : Clubs{};
    for (const LeagueType league : CompetitionEntryRules::GetLeaguesForTournament(tournament))
        AppendClubs(candidates, league);

    const OverallRange admitted = CompetitionEntryRules::GetTournamentOverallRange(tournament);
    std::erase_if(candidates, [&](const TeamData& team) { return !admitted.Contains(team.formationOverall); });
    return Field(SortedBy(candidates, [](const TeamData& team) { return -team.formationOverall; }), maxTeams,
                 isWorldCup);
}
