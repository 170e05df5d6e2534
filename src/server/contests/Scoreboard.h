#pragma once

#include "net/records/LeaderboardRecords.h"
#include "server/Call.h"
#include "server/contests/Board.h"

/// The stored scores of one board. Of two equal scores, the one that was reached first ranks higher.
class Scoreboard {
public:
    static void Prepare(Call& call);

    /// The boards that have ended with the account on them. Each is returned once only.
    static std::vector<Board> TakeEnded(Call& call, const Account& account);

    Scoreboard(Call& call, Board board);

    /// Puts the account on the board, if it is not there yet.
    void Add(std::int64_t accountId, int points);

    std::vector<LeaderboardResponse> Top(int count);
    /// Nothing when the account is not on the board.
    std::optional<LeaderboardResponse> RowOf(std::int64_t accountId);

    /// The best rows and the caller's own, as the game reads them.
    QString Reply();

private:
    void BringRivalsUpToDate();
    LeaderboardResponse Row(std::int64_t accountId, int score, int rank);

    Call& _call;
    Board _board;
};
