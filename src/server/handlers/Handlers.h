/*
 * Declares the functions that fill a HandlerTable with the server's requests and listeners, topic
 * by topic. Where a topic keeps its handlers in an unnamed namespace, its function here is what
 * makes them reachable.
 */
#pragma once

#include "server/HandlerTable.h"

void AddAllHandlers(HandlerTable& table);

// One for each topic, in a file of that topic's name.
void AddStartupHandlers(HandlerTable& table);
// Its account requests raise OnAccountRead, to which the inbox, pack, prize draw and leaderboard
// topics listen, so their additions are in the record before it is sent.
void AddRegistrationHandlers(HandlerTable& table);
void AddAccountHandlers(HandlerTable& table);
void AddShopHandlers(HandlerTable& table);
void AddPackHandlers(HandlerTable& table);
void AddSquadHandlers(HandlerTable& table);
void AddCampaignProgressHandlers(HandlerTable& table);
void AddSeasonHandlers(HandlerTable& table);
void AddEnergyHandlers(HandlerTable& table);
void AddDailyHandlers(HandlerTable& table);
void AddCampaignRewardHandlers(HandlerTable& table);
void AddCodeHandlers(HandlerTable& table);
void AddInboxHandlers(HandlerTable& table);
void AddPrizeDrawHandlers(HandlerTable& table);
void AddProfileHandlers(HandlerTable& table);
void AddLeaderboardHandlers(HandlerTable& table);
void AddTournamentHandlers(HandlerTable& table);
void AddRaidHandlers(HandlerTable& table);
void AddContactHandlers(HandlerTable& table);
void AddRecoveryHandlers(HandlerTable& table);
void AddStadiumHandlers(HandlerTable& table);
void AddStaffMarketHandlers(HandlerTable& table);
void AddFuseHandlers(HandlerTable& table);
void AddAddOnHandlers(HandlerTable& table);
void AddAnalysisHandlers(HandlerTable& table);
