/*
 * Works out what a match or a final place earns, from the configuration and the result alone. A
 * match goes through its outcome, which picks both the entry of the reward lists and the points of
 * the ticket. A final place counts only once the competition is finished, and then picks an entry
 * from the finish rewards or from the points table of the league.
 */
#include "season/aftermatch/SeasonRewards.h"

#include "core/config/GameConfig.h"
#include "core/data/DataManager_Resources.h"
#include "net/records/LeaderboardRecords.h"
#include "season/reference/GameplayRewardsDataHolder.h"

namespace {

// The places from the fourth to the tenth share one entry of the points table.
constexpr int FirstSharedPlace = 4;
constexpr int LastPlaceWithPoints = 10;

/// Empty when the configuration has none, so that a competition without a prize can still be finished.
GameplayRewardFinish GetRewards(const Competition& comp)
{
    try {
        return GameplayRewardsDataHolder::FinishRewards(comp.Type, comp.SubType());
    } catch (const Error&) {
        // An empty reward takes the same path as a configured one, so the callers need no case of
        // their own for it.
        return {};
    }
}

} // namespace

SeasonRewards::MatchReward SeasonRewards::ForMatch(CompetitionType type, const QString& subType, MatchOutcome outcome)
{
    const GameplayRewardIngame& rewards = GameplayRewardsDataHolder::IngameRewards(type, subType);
    // The outcome's number is the index into all three lists, so a draw reads entry 1 of each.
    // Reordering the enum would pay the wrong rewards.
    const auto index = static_cast<std::size_t>(outcome);
    return {rewards.coin.at(index), rewards.ttoken.at(index), rewards.squad_xp.at(index)};
}

LeaderboardTicket SeasonRewards::TicketForMatch(int goalsFor, int goalsAgainst)
{
    const MatchOutcome outcome = OutcomeOf(goalsFor, goalsAgainst);
    // A 2-1 gives 3 points, matchWon, 2 goals and 1 received. The field totalTicket is not set
    // here and keeps its default.
    return {.totalPoints = PointsOf(outcome),
            .matchWon = outcome == MatchOutcome::Win,
            .matchDraw = outcome == MatchOutcome::Draw,
            .matchLost = outcome == MatchOutcome::Loss,
            .goal = goalsFor,
            .goalReceived = goalsAgainst};
}

void SeasonRewards::AddTicket(LeaderboardTicket& total, const LeaderboardTicket& earned)
{
    total.SetMatchData(earned.totalTicket, earned.totalPoints, earned.matchWon, earned.matchDraw, earned.matchLost,
                       earned.goal, earned.goalReceived);
}

SeasonRewards::FinishReward SeasonRewards::SetFinishLeagueRewardss(const Competition& comp, const QString& teamUniqueId)
{
    // The place in a running competition can still change, so it must not be turned into a reward.
    if (!comp.IsFinished)
        return {};
    const GameplayRewardFinish rewards = GetRewards(comp);
    const int place = comp.GetTeamPosition(teamUniqueId);
    return {DataManager_Resources::GetRewardByPlace(rewards.gem, place),
            DataManager_Resources::GetRewardByPlace(rewards.ttoken, place)};
}

int SeasonRewards::PlacePoints(const GameConfig& config, const QString& leagueId, const Competition& comp,
                               const QString& teamUniqueId)
{
    const auto leagues =
        config.LeaderboardConfig.Entry<std::vector<ConfigLeaderboardDataCollection>>("LeaderboardConfig");
    // An id that no entry carries leaves this null, so the test below has to stand before the
    // table is read through it.
    const auto* league = FindBy(leagues, &ConfigLeaderboardDataCollection::leagueId, leagueId);
    const int place = comp.GetTeamPosition(teamUniqueId);
    if (!league || !comp.IsFinished || comp.Type == CompetitionType::Tournament || place > LastPlaceWithPoints)
        return 0;

    const auto& table = comp.Type == CompetitionType::League ? league->conditions.league : league->conditions.knockout;
    // Places 1 to 3 read entries 0 to 2, and the seventh place reads min(7, 4) - 1 = 3, as do all
    // from the fourth to the tenth. A table too short for the index pays 0.
    const int index = std::min(place, FirstSharedPlace) - 1;
    return HasIndex(table, index) ? table[index] : 0;
}
