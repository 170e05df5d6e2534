/*
 * Follows the user's record from played matches to titles, awards and unlocked tournaments. The
 * user's team is the one that carries the device id, so each test first hands that id to a team in
 * a small sample league. Match figures are then added one match at a time and honours once for a
 * whole competition, and both end up in the same career statistics. The rules for unlocking are
 * also tested by themselves, against places in the final table.
 */
#include "core/data/DataManager.h"
#include "core/data/DataManager_UserGameplayData.h"
#include "core/util/Utilities.h"
#include "season/career/CareerStatsManager.h"
#include "season/competitions/TournamentUnlockRules.h"
#include "season/reference/TeamDataHolder.h"
#include "support/SampleCompetitions.h"
#include "support/SampleWorld.h"

#include <gmock/gmock.h>

using namespace SampleCompetitions;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CareerStats : public testing::Test {
protected:
    CareerStats()
    {
        SampleWorld::Load();
        // Two tournaments in a known order, so that a test can tell which place in the table opens
        // which.
        TeamDataHolder::teamData["Iran_Azadegan"].PromotTournament = {"AFC_ChampionsLeague", "AFC_ChallengeLeague"};
    }

    /// A league of four that the user plays as that team.
    static std::shared_ptr<LeagueCompetition> LeagueAs(const QString& team)
    {
        const auto league = League(4);
        // Puts the device id in place of the team's own id. A name that is in no team leaves the
        // league without a user.
        league->ReplaceTeamUniqueId(team, Utilities::DeviceId());
        return league;
    }
};

TEST_F(CareerStats, CountsTheUsersEndedMatchesFromTheirOwnSide)
{
    const auto league = LeagueAs("B");
    const Fixtures& matches = league->Matches;
    End(*matches[0], 1, 3); // Away.
    matches[0]->HomeYellowCards = 4;
    matches[0]->AwayYellowCards = 1;
    End(*matches[1], 5, 0); // Two computer teams.
    End(*matches[3], 2, 2);
    // Every match is handed over, also those not yet played and the one between two computer
    // teams; two of them may count.
    for (const auto& match : matches)
        CareerStatsManager::AddMatchStats({league, match});

    // Checked before the entry is fetched, because the call below would create a missing one.
    ASSERT_EQ(CareerStatsManager::Stats().Entries.size(), 1);
    const CompetitionStatEntry& line = CareerStatsManager::GetOrCreateEntry("Iran_Azadegan", CompetitionType::League);
    EXPECT_THAT((std::array{line.Matches, line.Wins, line.Draws, line.Losses}), ElementsAre(2, 1, 1, 0));
    // The 3-1 away win and the 2-2 draw give 3 + 2 goals for and 1 + 2 against. The single yellow
    // card is the away side's; the home side's four are not the user's.
    EXPECT_THAT((std::array{line.GoalsFor, line.GoalsAgainst, line.YellowCards}), ElementsAre(5, 3, 1));
}

TEST_F(CareerStats, EachTitleAndAwardCountsButAnUnlockIsKeptOnce)
{
    const auto league = LeagueAs("A");
    league->Teams[0]->CachedPlayers = {{.Goals = 2, .Assists = 1}};
    league->Teams[1]->CachedPlayers = {{.Goals = 1, .Assists = 2}};
    CareerStatsManager::AddCompetitionHonors(*league);
    // The league is still being played, so asking for honours leaves no trace.
    EXPECT_THAT(CareerStatsManager::Stats().Entries, IsEmpty());

    PlayOut(*league);
    CareerStatsManager::AddCompetitionHonors(*league);
    // The second call is on purpose: titles and awards rise to 2, while the unlocked tournament
    // stays listed once.
    CareerStatsManager::AddCompetitionHonors(*league);

    const UserCareerStats& stats = CareerStatsManager::Stats();
    // The user's player leads the scorers with 2 goals, but the other team's leads the assists
    // with 2 against 1, so no assist award is given.
    EXPECT_THAT((std::array{stats.TotalTitles(), stats.TotalTopScorerAwards(), stats.TotalTopAssistAwards()}),
                ElementsAre(2, 2, 0));
    EXPECT_THAT(stats.UnlockedTournaments, ElementsAre(TournamentType::AFC_ChampionsLeague));

    // The content has a daily task for each award.
    const auto progress = [](const QString& task) {
        const DailyTaskItem* item = FindBy(DataManager::data->dailyTask.tasks, &DailyTaskItem::taskId, task);
        // Here -1 says that the list has no item with that id, which differs from an item whose
        // progress is 0.
        return item ? item->progress : -1;
    };
    EXPECT_EQ(progress("top_goal"), 2);
    EXPECT_EQ(progress("top_assist"), -1);
    DataManager_UserGameplayData::SetTaskValue("top_assist", 1);
    EXPECT_EQ(progress("top_assist"), 1);
}

TEST_F(CareerStats, TheUnlockIsTheOneBesideTheUsersPlaceInTheTable)
{
    // Everything is drawn, and only goals scored lift C and D above A and B.
    const auto unlocksOf = [](const QString& team) {
        const auto league = LeagueAs(team);
        for (const auto& match : league->Matches)
            End(*match, 0, 0);
        // Replaces the goalless result of C against D. Points and goal difference stay level all
        // round, and the one goal each puts C and D in the first two places.
        End(*league->Matches[1], 1, 1);
        league->TryFinish();
        return TournamentUnlockRules::CheckUnlocks(*league);
    };

    EXPECT_THAT(unlocksOf("C"), ElementsAre(TournamentType::AFC_ChampionsLeague));
    EXPECT_THAT(unlocksOf("D"), ElementsAre(TournamentType::AFC_ChallengeLeague));
    // A finishes below the second place, and the league lists two tournaments, so nothing is left
    // for it.
    EXPECT_THAT(unlocksOf("A"), IsEmpty());
    // No team took the device id, so the user has no place in the table and unlocks nothing.
    EXPECT_THAT(unlocksOf("nobody"), IsEmpty());
}

} // namespace
