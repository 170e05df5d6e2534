/*
 * Builds a season's competitions from a plan and stores them one after another. Create keeps the
 * old season and unlocks, then runs CreateCompetitions, which empties the store, has Make draw and
 * date each planned entry, and stores it through Add. Each entry is dated with the help of those
 * made before it, so the league has to come first. MakeAll takes the same path with a local list
 * in place of the store.
 */
#include "season/flow/NewSeason.h"

#include "core/config/GameValues.h"
#include "core/util/Utilities.h"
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

std::shared_ptr<Competition> MakeLeague(LeagueType league, DateTime kickOff)
{
    // The generated teams come with the user first, so the shuffle is what moves them off that
    // fixed place. The cup and the tournaments do the same.
    return std::make_shared<LeagueCompetition>(Shuffled(SeasonTeams::GenerateTeamShells(league)), league, kickOff);
}

std::shared_ptr<Competition> MakeCup(LeagueType league, DateTime kickOff)
{
    const CupType cup = CompetitionEntryRules::GetCupForLeague(league);
    // Format throws when the configuration lacks this cup. During Create, that ends the making and
    // leads to the restore.
    const int size = CompetitionConfigManager::Format(CompetitionType::Knockout, EnumName(cup)).BracketSize;
    return std::make_shared<KnockoutCompetition>(Shuffled(SeasonTeams::GenerateCupTeamShells(league, size)), cup,
                                                 kickOff);
}

std::shared_ptr<Competition> MakeTournament(TournamentType tournament, DateTime kickOff, int leagueTeamCount)
{
    const CompetitionConfigDto& format =
        CompetitionConfigManager::Format(CompetitionType::Tournament, EnumName(tournament));
    // The format sets both stages. With its default values, 8 groups of 4 ask for 32 teams, and 2
    // qualifiers from each group fill the bracket of 16.
    return std::make_shared<TournamentCompetition>(
        Shuffled(SeasonTeams::GenerateTournamentTeams(format.MaxTournamentTeam(), tournament)),
        GroupStageConfig{format.NumberOfGroups, format.TeamsPerGroup, format.HomeAndAway, format.QualifiersPerGroup},
        KnockoutStageConfig{format.BracketSize, format.BracketTwoLegged}, kickOff, tournament, leagueTeamCount);
}

Task<> Add(std::shared_ptr<Competition> competition)
{
    co_await DataManager_League::CreateCompetition(competition);
    co_await Delay(SecondsAfterCompetition);
}

/// The league is stored first, because the dates of the others are spread over its weeks.
Task<bool> CreateCompetitions(LeagueType league, std::vector<TournamentType> unlocked)
{
    // Emptied before the loop, so that the list passed to Make holds only competitions of the new
    // season.
    DataManager_League::ResetAllCompetition();
    co_await Delay(SecondsBeforeLeague);
    for (const SeasonPlan::Planned& planned :
         SeasonPlan::Competitions(league, unlocked, GameValues::Get().activeOfflineLeague)) {
        const bool isWorldCup = planned.subType == EnumName(TournamentType::FIFA_WorldCup);
        // A cancel here can leave the league and others already stored. Nothing is undone at this
        // point: the false tells Create to put the old season back.
        if (isWorldCup && !co_await NationalTeamSelector::Ins().Ask())
            co_return false;
        co_await Add(NewSeason::Make(league, planned, DataManager_League::ActiveCompetitions()));
    }
    // Reached only once the whole plan is stored, so the unlocks are not spent by a season that
    // was given up halfway.
    CareerStatsManager::Stats().UnlockedTournaments = SeasonPlan::Unspent(unlocked);
    co_return true;
}

} // namespace

std::shared_ptr<Competition> NewSeason::Make(LeagueType league, const SeasonPlan::Planned& planned,
                                             const Competitions& madeBefore)
{
    const int leagueTeamCount = SeasonDates::LeagueTeamCount(madeBefore);
    // Each is dated as it is made: the World Cup only once its country has been chosen, which may be another day.
    const DateTime kickOff = SeasonDates::FirstKickOff(planned, Utilities::GetCurTime(), leagueTeamCount);
    switch (planned.type) {
    case CompetitionType::League:
        return MakeLeague(league, kickOff);
    case CompetitionType::Knockout:
        return MakeCup(league, kickOff);
    // Whatever is neither a league nor a cup is taken for a tournament, so its sub-type has to be
    // the name of a TournamentType.
    default:
        return MakeTournament(EnumParser<TournamentType>::Parse(planned.subType), kickOff, leagueTeamCount);
    }
}

Competitions NewSeason::MakeAll(LeagueType league, const std::vector<SeasonPlan::Planned>& plan)
{
    Competitions season;
    // The list is passed while it grows: the first entry sees it empty, the second sees the first,
    // and so on.
    for (const SeasonPlan::Planned& planned : plan)
        season.push_back(Make(league, planned, season));
    return season;
}

Task<bool> NewSeason::Create(LeagueType league)
{
    // Both are copies, taken before the first change, because CreateCompetitions empties the store
    // and later overwrites the unlocks.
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
        // Passed on after the restore, so that the caller can tell a failure from a cancel, which
        // returns false.
        throw;
    }
}
