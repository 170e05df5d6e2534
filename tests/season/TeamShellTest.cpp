/*
 * Checks the squads built from the shipped team data and the random choice of scorers and assists
 * within them. SampleWorld::Load has to run first, since the teams and players are looked up in
 * the data it loads.
 */
#include "club/gameplan/FormationHelper.h"
#include "core/players/PlayersHolder.h"
#include "engine/base/Lists.h"
#include "season/reference/TeamDataHolder.h"
#include "support/SampleWorld.h"

#include <gmock/gmock.h>

namespace {

TEST(TeamShell, EveryShippedTeamFieldsElevenDifferentPlayersInTheirOwnPositions)
{
    SampleWorld::Load();
    for (const auto& [key, league] : TeamDataHolder::teamData) {
        for (const auto& team : SampleWorld::Teams(key, Count(league.team))) {
            SCOPED_TRACE(team->TeamId.toStdString());
            const std::vector<PlayerPtr> players = team->GetPlayersData();
            const std::vector<QString> names = Map(players, &Player::name_en);
            EXPECT_EQ(std::set(names.begin(), names.end()).size(), 11);
            EXPECT_EQ(Map(players, &Player::MainPosition), FormationHelper::GetRequiredPositions(team->FormationType));
            EXPECT_EQ(Map(players, &Player::uid), team->GetPlayersUidList());
            // The fallback id would mean that a card in the squad could not be matched to a real
            // player.
            EXPECT_FALSE(Contains(team->GetPlayersIdList(), PlayersHolder::FallbackId));
        }
    }
}

TEST(TeamShell, StrikersScoreMostAndNobodyAssistsHisOwnGoal)
{
    SampleWorld::Load();
    // A copy of the shell, so that cutting down its players leaves the sample team alone.
    CompetitionTeamShell team = *SampleWorld::Teams("Spain_Laliga", 1).front();
    const CachedPlayer keeper = team.CachedPlayers.front();
    const CachedPlayer striker = team.CachedPlayers.back();
    // With two players left, an even choice would give the striker about 500 of 1000 goals, so 650
    // shows a clear preference. The assist must come from the other one.
    team.CachedPlayers = {keeper, striker};

    int strikersGoals = 0;
    for (int goal = 0; goal < 1000; ++goal) {
        const std::int64_t scorer = team.GetRandomScorer()->Uid;
        strikersGoals += scorer == striker.Uid;
        ASSERT_NE(team.GetRandomAssist(scorer)->Uid, scorer);
    }
    EXPECT_GT(strikersGoals, 650);

    // With the scorer alone in the team nobody is left to assist, and an empty team has no scorer;
    // both give null.
    team.CachedPlayers = {striker};
    EXPECT_EQ(team.GetRandomAssist(striker.Uid), nullptr);
    team.CachedPlayers.clear();
    EXPECT_EQ(team.GetRandomScorer(), nullptr);
}

} // namespace
