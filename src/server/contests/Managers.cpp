#include "server/contests/Managers.h"

LeaderboardResponse ListedManager(Call& call, std::int64_t accountId)
{
    // A record that does not decode lists its manager without a name, rather than failing the whole table.
    const auto rows = call.store.Query<QString, QString, QString, QString, int, std::int64_t>(
        R"(SELECT iif(device_id = ?, device_id, public_id), json ->> '$.profile.nickname',
                  json ->> '$.team.teamName', json ->> '$.team.teamUniqId', json ->> '$.squad.formationOverall',
                  (SELECT COUNT(*) FROM likes WHERE account_id = id)
           FROM (SELECT *, iif(json_valid(record), record, '{}') AS json FROM accounts WHERE id = ?))",
        call.request.deviceId, accountId);
    const auto& [id, name, teamName, teamId, overall, likes] = rows.at(0);
    return {.deviceId = id, .name = name, .teamName = teamName, .teamId = teamId, .overall = overall, .likes = likes};
}
