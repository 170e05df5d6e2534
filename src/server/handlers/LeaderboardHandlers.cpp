/*
 * Keeps the leaderboards of the playable leagues: a played match adds points, two requests send
 * the standings, and ended boards pay out through the inbox. A board is found by league, period
 * type and a moment within the period, so the same lookup serves the current and the previous
 * period. Payment waits for the next read of the account.
 */
#include "server/handlers/Handlers.h"

#include "engine/base/Lists.h"
#include "events/rewards/RewardKinds.h"
#include "season/career/CompetitionListProvider.h"
#include "server/contests/Rivals.h"
#include "server/contests/Scoreboard.h"
#include "server/rewards/Inbox.h"
#include "server/season/PlayedMatch.h"

namespace {

constexpr int WinnersKept = 10;

bool HasBoards(LeagueType league)
{
    return Contains(CompetitionListProvider::GetPlayableLeagues(), league);
}

// Refuses unknown league or period names and leagues without boards, before any board is looked
// up.
Board RequestedBoard(Call& call, DateTime moment)
{
    const auto query = call.Payload<LeaderboardRequest>();
    const LeagueType league = Required(EnumParser<LeagueType>::TryParse(query.leagueType));
    Require(HasBoards(league));
    return Board::OfLeague(league, Required(EnumParser<LeaderPeriodType>::TryParse(query.leaderPeriodType)), moment);
}

QString SendBoard(Call& call)
{
    return Scoreboard(call, RequestedBoard(call, call.now)).Reply();
}

QString SendLastWinners(Call& call)
{
    // One second before the current board's start lies in the period before it: a start at
    // 00:00:00 gives 23:59:59 of the previous day.
    const DateTime lastPeriod = RequestedBoard(call, call.now).start - TimeSpan::Seconds(1);
    return Json::Write(Scoreboard(call, RequestedBoard(call, lastPeriod)).Top(WinnersKept));
}

void CountMatch(Call& call, Account& account, const PlayedMatch& match)
{
    if (!match.league || !HasBoards(*match.league) || match.leaderboardPoints == 0)
        return;
    // One match counts on a board of every period type, so 3 points are added in full to each of
    // them.
    for (const LeaderPeriodType period : EnumValues<LeaderPeriodType>())
        Scoreboard(call, Board::OfLeague(*match.league, period, call.now)).Add(account.id, match.leaderboardPoints);
}

void AwardBadge(Account& account, LeagueType league, LeaderPeriodType period)
{
    auto& badges = account.gameplayData->gameplay.offlineLeaderboard;
    // The counters are changed in this copy and written back by SetValue below.
    GameplayStruct_Trophies wins = badges.GetValue(EnumName(period));
    // Finds the counter by name, so a field of GameplayStruct_Trophies must be spelled exactly
    // like its league's enum name to be counted.
    ForEachField<GameplayStruct_Trophies>([&](auto counter) {
        if (EnumName(league) == counter.name)
            ++(wins.*counter.pointer);
    });
    badges.SetValue(EnumName(period), wins);
}

/// A board cannot change once it has ended, so each account's share can wait until its owner comes back.
void PayEndedBoards(Call& call, Account& account)
{
    for (const Board& board : Scoreboard::TakeEnded(call, account)) {
        // Relies on the account having a row on each board that TakeEnded returns.
        const int rank = Scoreboard(call, board).RowOf(account.id)->rank;
        // Comes before the prize check, so the winner gets the badge even of a board that has no
        // prizes.
        if (rank == 1 && board.league)
            AwardBadge(account, *board.league, board.period);
        // Ranks start at 1 and prizes at index 0: with three prizes, rank 3 takes index 2 and rank
        // 4 gets no message.
        if (!HasIndex(board.prizes, rank - 1))
            continue;
        Inbox::Post(account,
                    {.messageId = board.id,
                     .title = "جایزه " + board.title,
                     .body = QString("تبریک! شما در %1 به رتبه %2 رسیدید.").arg(board.title, QString::number(rank)),
                     .reward = RewardKinds::Picked(board.prizes[rank - 1])},
                    call.now);
    }
}

} // namespace

void AddLeaderboardHandlers(HandlerTable& table)
{
    table.Listen(table.OnStart, Rivals::Prepare);
    table.Listen(table.OnStart, Scoreboard::Prepare);
    table.Listen(table.OnMatchPlayed, CountMatch);
    table.Listen(table.OnAccountRead, PayEndedBoards);
    table.Add("GetOfflineLeaderboard", SendBoard, Access::Read);
    table.Add("RequestToGetTop10History", SendLastWinners, Access::Read);
}
