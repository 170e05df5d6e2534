/*
 * Queries the boards as read-only requests. The league and tournament boards share RequestBoard,
 * which expects rows together with the user's own row, while the history is read as a bare list of
 * rows. Errors are shown by the adapters or by RequestBoard itself, so callers just check for an
 * empty result.
 */
#include "net/requests/LeaderboardRequests.h"

#include "engine/reflect/EnumParser.h"
#include "net/requests/Adapters.h"

namespace {

QString Query(LeagueType leagueType, LeaderPeriodType periodType)
{
    // Sends the enumerators by name, so their spelling is part of the request.
    return Json::Write(LeaderboardRequest{EnumName(leagueType), EnumName(periodType)});
}

Task<std::optional<LeaderboardData>> RequestBoard(QString uri, QString data)
{
    using Reply = std::pair<std::optional<std::vector<LeaderboardResponse>>, std::optional<LeaderboardResponse>>;
    // Both halves of the pair are optional, so a reply with a null half can still be read and is
    // judged below.
    const auto reply = co_await Adapters::RequestAs<Reply>(RequestKind::Reads, uri, data);
    if (!reply)
        co_return std::nullopt;
    // Absent rows are bad data, but an empty list is a valid board and passes. The second half may
    // be absent, which means that the user is not on the board.
    if (!reply->first) {
        Adapters::ShowBadDataError();
        co_return std::nullopt;
    }
    co_return LeaderboardData{*reply->first, reply->second};
}

} // namespace

Task<std::optional<LeaderboardData>> GetOfflineLeaderboard::Request(LeagueType leagueType, LeaderPeriodType periodType)
{
    return RequestBoard(Uri, Query(leagueType, periodType));
}

Task<std::optional<std::vector<LeaderboardResponse>>> RequestToGetTop10History::Request(LeagueType leagueType,
                                                                                        LeaderPeriodType periodType)
{
    return Adapters::RequestAs<std::vector<LeaderboardResponse>>(RequestKind::Reads, Uri,
                                                                 Query(leagueType, periodType));
}

Task<std::optional<LeaderboardData>> RequestToGetTournamentLeaderboard::Request(const QString& tournamentId)
{
    // The id goes out as a JSON value, not as bare text like the code in SubmitInviteCode.
    return RequestBoard(Uri, Json::Write(tournamentId));
}
