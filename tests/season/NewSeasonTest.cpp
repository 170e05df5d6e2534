/*
 * Checks who takes part when a season is created: the leagues, the cups filled from several
 * leagues, and the user's own place among the teams. The fixture launches the game with a club
 * first, since the code under test reads the shared DataManager::data. Tests change that data
 * directly and then generate the teams again.
 */
#include "core/data/DataManager.h"
#include "season/career/CompetitionListProvider.h"
#include "season/flow/SeasonTeams.h"
#include "season/reference/TeamDataHolder.h"
#include "season/store/DataManager_League.h"
#include "support/GameDriver.h"
#include "support/SeasonSteps.h"

namespace {

// GoogleTest builds a new fixture for each test, so the launch is repeated before every one.
struct NewSeasonTest : testing::Test {
    NewSeasonTest() { game.LaunchWithClub(); }

    GameDriver game;
};

TEST_F(NewSeasonTest, EveryLeagueAndTournamentCanBeFieldedWithTheUserInItOnce)
{
    // This is a reference into the live data, so it also shows what CreateSeason does to the list,
    // which the last check in the loop relies on.
    auto& unlocked = DataManager::data->careerStats.stats.UnlockedTournaments;
    unlocked = CompetitionListProvider::GetOrderedTournaments();
    std::size_t expectedCount = 2 + unlocked.size();

    for (const LeagueType league : CompetitionListProvider::GetOrderedLeagues()) {
        SeasonSteps::CreateSeason(league);
        const Competitions season = DataManager_League::ActiveCompetitions();
        // The exchange compares the first season with two competitions plus every unlocked
        // tournament, and each later one with 3. Creating a season leaves only the World Cup
        // unlocked, hence 2 + 1.
        ASSERT_EQ(season.size(), std::exchange(expectedCount, 3));
        EXPECT_EQ(season.front()->Teams.size(), TeamDataHolder::LoadLeagueData(league).team.size());
        for (const auto& competition : season)
            EXPECT_EQ(std::ranges::count_if(competition->Teams, &CompetitionTeamShell::IsPlayer), 1);
        EXPECT_EQ(std::ranges::count(season.back()->Teams, "iran", &CompetitionTeamShell::TeamId), 1);
        EXPECT_THAT(unlocked, testing::ElementsAre(TournamentType::FIFA_WorldCup));
    }
}

TEST_F(NewSeasonTest, AShortCupIsFilledFromTheOtherLeaguesInOrder)
{
    const auto leagueOf = [](const auto& shell) { return TeamDataHolder::GetTeamLeagueType(shell->TeamId); };
    const auto leagues = Map(SeasonTeams::GenerateCupTeamShells(LeagueType::Iran_Azadegan, 34), leagueOf);

    ASSERT_EQ(leagues.size(), 34u);
    // The indexes sit on the borders between leagues: the cup's own league ends at 15, the next
    // one starts at 16, and a third fills the last two places.
    EXPECT_EQ(leagues[15], "Iran_Azadegan");
    EXPECT_EQ(leagues[16], "Iran_PermierLeague");
    EXPECT_EQ(leagues[32], "Saudi_ProLeague");
}

TEST_F(NewSeasonTest, TheUserTakesThePlaceOfTheirOwnClubWhereItIsListedOrElseOfTheLast)
{
    const auto teamIds = [](const TeamShells& shells) { return Map(shells, &CompetitionTeamShell::TeamId); };
    const auto clubs = Map(TeamDataHolder::LoadLeagueData(LeagueType::Iran_PermierLeague).team, &TeamData::name_en);
    const QString stranger = TeamDataHolder::LoadLeagueData(LeagueType::Iran_Azadegan).team.front().name_en;

    for (const QString& own : {clubs[3], stranger}) {
        DataManager::data->team.teamUniqId = own;
        // The user's club comes first and the others keep their order. For clubs[3] that gives 3,
        // 0, 1, 2, 4 and so on.
        std::vector<QString> expected{own};
        std::ranges::copy_if(clubs, std::back_inserter(expected), [&](const QString& club) { return club != own; });
        // A club from outside the league adds one team, so the last club gives way and the size
        // stays the same.
        if (own == stranger)
            expected.pop_back();
        EXPECT_EQ(teamIds(SeasonTeams::GenerateTeamShells(LeagueType::Iran_PermierLeague)), expected);

        // A cup that is filled from other leagues meets the user's club only once, as the user.
        const auto cup = teamIds(SeasonTeams::GenerateCupTeamShells(LeagueType::Iran_PermierLeague, 64));
        EXPECT_EQ(std::ranges::count(cup, own), 1) << own.toStdString();
        EXPECT_EQ(cup.front(), own);
    }
}

} // namespace
