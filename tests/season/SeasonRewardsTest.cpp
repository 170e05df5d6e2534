/*
 * Checks what a final place pays, in gems and tokens through SetFinishLeagueRewardss and in
 * leaderboard points through PlacePoints. The first reads the static rewardsData table, the second
 * a GameConfig passed in. Both give nothing before the competition has finished.
 */
#include "season/aftermatch/SeasonRewards.h"

#include "core/config/GameConfig.h"
#include "season/reference/GameplayRewardsDataHolder.h"
#include "support/SampleCompetitions.h"

#include <set>

namespace {

TEST(SeasonRewards, AFinalPlacePaysItsEntryOrTheLastAndNothingWhenNoneIsConfigured)
{
    const auto league = SampleCompetitions::League(4);
    const auto rewardOf = [&](const QString& team) {
        const auto [gem, ttoken] = SeasonRewards::SetFinishLeagueRewardss(*league, team);
        return std::pair(gem, ttoken);
    };
    // The gem list is indexed by place, with an unused 0 in front: first place takes 30, while
    // fourth lies past the end and takes the last entry, 20. The token list is empty, so tokens
    // stay 0.
    GameplayRewardsDataHolder::rewardsData["League"] = {{.type = league->SubType(), .finish = {{0, 30, 20}, {}}}};
    EXPECT_EQ(rewardOf("A"), std::pair(0, 0));

    // Setting the flag is enough: with no match played, the teams rank in list order, A first and
    // D fourth.
    league->IsFinished = true;
    EXPECT_EQ(rewardOf("A"), std::pair(30, 0));
    EXPECT_EQ(rewardOf("D"), std::pair(20, 0));

    GameplayRewardsDataHolder::rewardsData["League"].clear();
    EXPECT_EQ(rewardOf("A"), std::pair(0, 0));
}

TEST(SeasonRewards, APlaceEarnsItsBoardPointsInALeagueOrACupOnly)
{
    GameConfig config;
    config.LeaderboardConfig.data["LeaderboardConfig"] = R"([{"leagueId": "Iran_Azadegan",
        "conditions": {"league": [40, 30, 20, 10], "knockout": [8, 4, 2, 1]}}])";
    const auto pointsOf = [&](const Competition& competition, const QString& team, const QString& league) {
        return SeasonRewards::PlacePoints(config, league, competition, team);
    };

    // The teams finish in the order of their names.
    const auto league = SampleCompetitions::League(11);
    EXPECT_EQ(pointsOf(*league, "A", "Iran_Azadegan"), 0);
    SampleCompetitions::PlayOut(*league);
    // Places beyond the fourth entry go on earning its 10 points up to tenth place; K, in
    // eleventh, gets none.
    const std::vector<std::pair<QString, int>> byPlace{{"A", 40}, {"B", 30}, {"C", 20}, {"D", 10},
                                                       {"E", 10}, {"J", 10}, {"K", 0}};
    for (const auto& [team, points] : byPlace)
        EXPECT_EQ(pointsOf(*league, team, "Iran_Azadegan"), points) << team.toStdString();
    // Only one league id is configured, and a finished competition under another id earns nothing.
    EXPECT_EQ(pointsOf(*league, "A", "Iran_PermierLeague"), 0);

    const auto cup = SampleCompetitions::Cup(8);
    SampleCompetitions::PlayOut(*cup);
    std::multiset<int> cupPoints;
    for (const auto& team : cup->Teams)
        cupPoints.insert(pointsOf(*cup, team->TeamUniqueId, "Iran_Azadegan"));
    // Everyone knocked out before the final counts as third, so six teams earn the third entry, 2,
    // and the fourth is not paid. A multiset is used because who wins does not matter here.
    EXPECT_EQ(cupPoints, (std::multiset{2, 2, 2, 2, 2, 2, 4, 8}));

    const auto tournament = SampleCompetitions::Tournament();
    SampleCompetitions::PlayOut(*tournament);
    for (const auto& team : tournament->Teams)
        EXPECT_EQ(pointsOf(*tournament, team->TeamUniqueId, "Iran_Azadegan"), 0);
}

} // namespace
