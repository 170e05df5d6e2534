/*
 * Fills the table through which requests and events reach the server's code, by letting each group
 * of handlers add its own entries.
 */
#include "server/handlers/Handlers.h"

// A group also adds its listeners here, such as the start-up checks of the campaign, code and
// daily rewards.
void AddAllHandlers(HandlerTable& table)
{
    AddStartupHandlers(table);
    AddRegistrationHandlers(table);
    AddAccountHandlers(table);
    AddShopHandlers(table);
    AddPackHandlers(table);
    AddSquadHandlers(table);
    AddCampaignProgressHandlers(table);
    AddSeasonHandlers(table);
    AddEnergyHandlers(table);
    AddDailyHandlers(table);
    AddCampaignRewardHandlers(table);
    AddCodeHandlers(table);
    AddInboxHandlers(table);
    AddPrizeDrawHandlers(table);
    AddProfileHandlers(table);
    AddLeaderboardHandlers(table);
    AddTournamentHandlers(table);
    AddRaidHandlers(table);
    AddContactHandlers(table);
    AddRecoveryHandlers(table);
    AddStadiumHandlers(table);
    AddStaffMarketHandlers(table);
    AddFuseHandlers(table);
    AddAddOnHandlers(table);
    AddAnalysisHandlers(table);
}
