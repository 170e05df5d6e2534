/*
 * Turns the result of the user's match into its reward, and hands that one reward on three ways:
 * to the experience panel, to the squad, and as the claim that it returns.
 */
#include "season/aftermatch/MatchRewardsTracker.h"

#include "club/squad/SquadHandler.h"
#include "club/stadium/FanbaseManager.h"
#include "core/data/DataManager_Resources.h"
#include "season/aftermatch/MatchSquadExpManager.h"
#include "season/aftermatch/SeasonRewards.h"

QString MatchRewardsTracker::Track(const Competition& competition, const CompactMatchData& matchData)
{
    const MatchOutcome outcome = OutcomeOf(matchData.PlayerGoal(), matchData.PlayerGoalRecived());
    auto reward = SeasonRewards::ForMatch(competition.Type, competition.SubType(), outcome);
    if (matchData.IsPlayerHome())
        reward.coin += FanbaseManager::Ins().HomeIncome().Coin();

    // The panel copies the starters as they stand now, so this has to come before the next line
    // raises their experience.
    MatchSquadExpManager::Ins().Initialize(reward);
    SquadHandler::UpdatePlayerExpAfterMatch(reward.exp, 1);
    return DataManager_Resources::SetMatchRewardss(reward.coin, reward.t_token);
}
