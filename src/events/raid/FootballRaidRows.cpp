/*
 * Turns one player's raid record into a table row, adding up the totals and marking the row of
 * this device's own user.
 */
#include "events/raid/FootballRaidRows.h"

#include "core/util/Utilities.h"
#include "season/reference/TeamLogoHolder.h"

FootballRaidLeaderboardItem FootballRaidLeaderboardItem::Of(int pos, const FootballRaidPlayersCollectionItem& entry)
{
    // A record of 3 wins, 1 draw and 2 defeats with goals 9 to 5 gives `totalMatch` 6 and
    // `goalDevide` 4.
    return {.pos = pos,
            .deviceId = entry.deviceId,
            .isPlayer = entry.deviceId == Utilities::DeviceId(),
            .playerName = entry.playerName,
            .teamName = entry.playerTeamName,
            .teamLogo = TeamLogoHolder::GetTeamLogo(entry.playerTeamId),
            .totalMatch = entry.win + entry.draw + entry.lose,
            .win = entry.win,
            .draw = entry.draw,
            .lose = entry.lose,
            .goalFor = entry.goalFor,
            .goalRecived = entry.goalRecived,
            .goalDevide = entry.goalFor - entry.goalRecived,
            .score = entry.Score()};
}
