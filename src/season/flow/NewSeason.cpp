#include "season/flow/NewSeason.h"

#include "core/config/GameValues.h"
#include "engine/base/Shuffled.h"
#include "engine/reflect/EnumParser.h"
#include "engine/tasks/Wait.h"
#include "season/calendar/SeasonDates.h"
#include "season/career/CareerStatsManager.h"
#include "season/competitions/CompetitionEntryRules.h"
#include "season/competitions/KnockoutCompetition.h"
#include "season/competitions/LeagueCompetition.h"
#include "season/competitions/TournamentCompetition.h"
#include "season/flow/NationalTeamSelector.h"
#include "season/flow/SeasonTeams.h"
#include "season/reference/CompetitionConfigManager.h"
#include "season/store/DataManager_League.h"

namespace {

// The work is spread out, so that the busy overlay is drawn before it and keeps turning.
constexpr double SecondsBeforeLeague = 0.1;
constexpr double SecondsAfterCompetition = 0.2;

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

std::shared_ptr<Competition> MakeCup(LeagueType league, int leagueTeamCount)
{
    const CupType cup = CompetitionEntryRules::GetCupForLeague(league);
    const int size = FormatOf(CompetitionType::Knockout, EnumName(cup)).BracketSize;
    const DateTime kickOff =
        SeasonDates::GetNextFriday() + TimeSpan::Days(SeasonDates::GetKnockoutIntervalDays(size, leagueTeamCount));
    return std::make_shared<KnockoutCompetition>(Shuffled(SeasonTeams::GenerateCupTeamShells(league, size)), cup,
                                                 kickOff);
}

/// `dayIndex` moves its match days off those of another tournament.
std::shared_ptr<Competition> MakeTournament(TournamentType tournament, int dayIndex, int leagueTeamCount)
{
    const CompetitionConfigDto& format = FormatOf(CompetitionType::Tournament, EnumName(tournament));
    const int days =
        SeasonDates::GetTournamentIntervalDays(format.BracketSize, format.NumberOfGroups, format.HomeAndAway,
                                               format.BracketTwoLegged, dayIndex, leagueTeamCount);
    return std::make_shared<TournamentCompetition>(
        Shuffled(SeasonTeams::GenerateTournamentTeams(format.MaxTournamentTeam(), tournament)),
        GroupStageConfig{format.NumberOfGroups, format.TeamsPerGroup, format.HomeAndAway, format.QualifiersPerGroup},
        KnockoutStageConfig{format.BracketSize, format.BracketTwoLegged},
        SeasonDates::GetNextTuesday() + TimeSpan::Days(days), tournament, leagueTeamCount);
}

Task<> Add(std::shared_ptr<Competition> competition)
{
    co_await DataManager_League::CreateCompetition(competition);
    co_await Delay(SecondsAfterCompetition);
}

/// The league is stored first, because the dates of the others are spread over its weeks.
Task<bool> CreateCompetitions(LeagueType league, std::vector<TournamentType> unlocked)
{
    DataManager_League::ResetAllCompetition();
    co_await Delay(SecondsBeforeLeague);
    for (const SeasonPlan::Planned& planned :
         SeasonPlan::Competitions(league, unlocked, GameValues::Get().activeOfflineLeague)) {
        const bool isWorldCup = planned.subType == EnumName(TournamentType::FIFA_WorldCup);
        if (isWorldCup && !co_await NationalTeamSelector::Ins().Ask())
            co_return false;
        co_await Add(NewSeason::Make(league, planned, DataManager_League::ActiveCompetitions()));
    }
    CareerStatsManager::Stats().UnlockedTournaments = SeasonPlan::Unspent(unlocked);
    co_return true;
}

} // namespace

std::shared_ptr<Competition> NewSeason::Make(LeagueType league, const SeasonPlan::Planned& planned,
                                             const Competitions& madeBefore)
{
    const int leagueTeamCount = SeasonDates::LeagueTeamCount(madeBefore);
    switch (planned.type) {
    case CompetitionType::League:
        return MakeLeague(league);
    case CompetitionType::Knockout:
        return MakeCup(league, leagueTeamCount);
    default:
        return MakeTournament(EnumParser<TournamentType>::Parse(planned.subType), planned.dayIndex, leagueTeamCount);
    }
}

Competitions NewSeason::MakeAll(LeagueType league, const std::vector<SeasonPlan::Planned>& plan)
{
    Competitions season;
    for (const SeasonPlan::Planned& planned : plan)
        season.push_back(Make(league, planned, season));
    return season;
}

Task<bool> NewSeason::Create(LeagueType league)
{
    const Competitions previous = DataManager_League::ActiveCompetitions();
    const std::vector<TournamentType> unlocked = CareerStatsManager::Stats().UnlockedTournaments;
    const auto restore = [&] {
        CareerStatsManager::Stats().UnlockedTournaments = unlocked;
        DataManager_League::ReplaceAll(previous);
    };
    try {
        const bool isMade = co_await CreateCompetitions(league, unlocked);
        if (!isMade)
            restore();
        co_return isMade;
    } catch (const std::exception&) {
        restore();
        throw;
    }
}
