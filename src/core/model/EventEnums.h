/*
 * Declares scoped enums for rewards, campaign conditions, leaderboard periods and server messages,
 * described to Boost so that code can list their values and names at run time.
 */
#pragma once

#include <boost/describe/enum.hpp>

// Values count from 0 in the order listed, so an insertion in the middle renumbers what follows,
// and a rename changes the text that reflection gives.
BOOST_DEFINE_ENUM_CLASS(RewardType, Coin, Gem, TToken, AToken, Player, Headcoach, TrainingCoach, Doctor, Analyst,
                        Psychologist, Special, BoosterSe, BoosterRa, SkillSe, SkillRa)

BOOST_DEFINE_ENUM_CLASS(CampaignConditionType, PlayLeagueMatches, PlayKnockoutMatches, WinLeagueMatches,
                        WinKnockoutMatches, UsePlayerTypeInFormation, UseHeadcoach, UseTrainingCoach, UseDoctor,
                        UseAnalyst, UsePsychologist, SpecificFormation, SpecificTactic, OpenPack, UpgradePlayer,
                        UseEnergyDrink, AnalyzeMatch, ProAnalyzeMatch, CollectLeaguePoints, CollectKnockoutPoints,
                        FusePlayers, CollectDailyTask, CollectDailyRewards, CollectFreeAnalyzeToken,
                        PlayTournamentMatch, WinTournamentMatch, CollectTournamentPoints)

/// `Lifetime` is the season of the Persian calendar.
BOOST_DEFINE_ENUM_CLASS(LeaderPeriodType, Weekly, Monthly, Lifetime)

BOOST_DEFINE_ENUM_CLASS(ServerMessagesType, System, Reward, Promo, News)
