/*
 * Combines the user's received points with the configured draw to fill the ticket view.
 */
#include "events/leaderboard/LeaderboardTicketManager.h"

#include "core/data/DataManager.h"
#include "events/prize/PrizeModel.h"
#include "shell/startup/ConfigManager.h"

LeaderboardTicketManager::LeaderboardTicketManager()
{
    Listen(DataManager::OnReciveTicket, &LeaderboardTicketManager::Initialize);
}

void LeaderboardTicketManager::Initialize(const LeaderboardTicket& ticket)
{
    // An entry that cannot be read becomes a default PrizeModel, whose divisor of 0 yields no
    // tickets. With a divisor of 100, 250 points give 2.
    const auto draw =
        Json::TryRead<PrizeModel>(ConfigManager::file.prize.data.ValueOr("Prize", {})).value_or(PrizeModel{});
    view = {draw.title, draw.desc, ticket.totalPoints, draw.TicketsFor(ticket.totalPoints)};
}
