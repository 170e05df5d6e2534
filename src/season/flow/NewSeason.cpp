#include "season/flow/NewSeason.h"

#include "core/config/GameValues.h"
#include "engine/base/Shuffled.h"
#include "season/calendar/SeasonDates.h"
#include "season/career/CareerStatsManager.h"
#include "season/competitions/CompetitionEntryRules.h"
#include "season/competitions/KnockoutCompetition.h"
#include "season/competitions/LeagueCompetition.h"
#include "season/competitions/TournamentCompetition.h"
#include "season/flow/SeasonTeams.h"
#include "season/reference/CompetitionConfigManager.h"
#include "season/store/DataManager_League.h"

namespace {

const CompetitionConfigDto& FormatOf(CompetitionType type, const QString& subType)
{
    if (const CompetitionConfigDto* format = CompetitionConfigManager::Data(type, subType))
        return *format;
    throw Error("The configuration has no format for " + subType);
}

std::shared_ptr<Competition> MakeLeague(LeagueType league)
{
    return std::make_shared<LeagueCompetition>(Shuffled(SeasonTeams::GenerateTeamShells(league)), league,
                                               SeasonDates::GetNextFriday());
}

std::shared_ptr<Competition> MakeCup(LeagueType league)
{
    const CupType cup = CompetitionEntryRules::GetCupForLeague(league);
    const int size = FormatOf(CompetitionType::Knockout, EnumName(cup)).BracketSize;
    const DateTime kickOff = SeasonDates::GetNextFriday() + TimeSpan::Days(SeasonDates::GetKnockoutIntervalDays(size));
    return std::make_shared<KnockoutCompetition>(Shuffled(SeasonTeams::GenerateCupTeamShells(league, size)), cup,
                                                 kickOff);
}

/// `dayIndex` moves its match days off those of another tournament.
std::shared_ptr<Competition> MakeTournament(TournamentType tournament, int dayIndex)
{
    const CompetitionConfigDto& format = FormatOf(CompetitionType::Tournament, EnumName(tournament));
    const int days = SeasonDates::GetTournamentIntervalDays(format.BracketSize, format.NumberOfGroups,
                                                            format.HomeAndAway, format.BracketTwoLegged, dayIndex);
    return std::make_shared<TournamentCompetition>(
        Shuffled(SeasonTeams::GenerateTournamentTeams(format.MaxTournamentTeam(), tournament)),
        GroupStageConfig{format.NumberOfGroups, format.TeamsPerGroup, format.HomeAndAway, format.QualifiersPerGroup},
        KnockoutStageConfig{format.BracketSize, format.BracketTwoLegged},
        SeasonDates::GetNextTuesday() + TimeSpan::Days(days), tournament);
}

/// The league is stored first, because the dates of the others are spread over its weeks.
Task<> CreateCompetitions(LeagueType league, std::vector<TournamentType> unlocked)
{
    DataManager_League::ResetAllCompetition();
    co_await DataManager_League::CreateCompetition(MakeLeague(league));
    co_await DataManager_League::CreateCompetition(MakeCup(league));

    const int dayIndex = unlocked.empty() ? 0 : 1;
    for (const TournamentType tournament : unlocked) {
        if (CompetitionEntryRules::GetLeaguesForTournament(tournament).empty())
            continue;
        co_await DataManager_League::CreateCompetition(MakeTournament(tournament, dayIndex));
        std::erase(CareerStatsManager::Stats().UnlockedTournaments, tournament);
    }
    if (GameValues::Get().activeOfflineLeague)
        co_await DataManager_League::CreateCompetition(MakeTournament(TournamentType::FIFA_WorldCup, dayIndex + 1));
}

} // namespace

Task<> NewSeason::Create(LeagueType league)
{
    const Competitions previous = DataManager_League::ActiveCompetitions();
    const std::vector<TournamentType> unlocked = CareerStatsManager::Stats().UnlockedTournaments;
    try {
        co_await CreateCompetitions(league, unlocked);
    } catch (const std::exception&) {
        CareerStatsManager::Stats().UnlockedTournaments = unlocked;
        DataManager_League::ReplaceAll(previous);
        throw;
    }
}
