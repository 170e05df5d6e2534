/*
 * Keeps the scores of one board in the database and reads ranks from them. Constructing a
 * Scoreboard stores the board's terms, which the score rows refer to; Add then raises a score, and
 * Top and RowOf list it after bringing the rivals up to date. Triggers keep score_holders in step
 * with each change to scores, so no method writes to it. When a board has ended, TakeEnded hands
 * its stored terms to each player once.
 */
#include "server/contests/Scoreboard.h"

#include "engine/base/Lists.h"
#include "server/contests/Managers.h"
#include "server/contests/Rivals.h"

namespace {

constexpr int RowsShown = 50;

// `score_holders` counts the accounts at each score, so that finding a rank does not walk everyone above it.
constexpr auto Schema = R"(
    CREATE TABLE IF NOT EXISTS boards (
        id TEXT PRIMARY KEY,
        ends_at INTEGER NOT NULL,
        terms TEXT NOT NULL,
        rivals_due_at INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS scores (
        board_id TEXT NOT NULL REFERENCES boards,
        account_id INTEGER NOT NULL REFERENCES accounts,
        score INTEGER NOT NULL,
        reached_at INTEGER NOT NULL,
        is_settled INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (board_id, account_id));
    CREATE INDEX IF NOT EXISTS ranking ON scores (board_id, score DESC, reached_at, account_id);
    CREATE INDEX IF NOT EXISTS unsettled ON scores (account_id) WHERE NOT is_settled;

    CREATE TABLE IF NOT EXISTS score_holders (
        board_id TEXT NOT NULL,
        score INTEGER NOT NULL,
        holders INTEGER NOT NULL,
        PRIMARY KEY (board_id, score)) WITHOUT ROWID;
    CREATE TRIGGER IF NOT EXISTS score_added AFTER INSERT ON scores BEGIN
        INSERT INTO score_holders VALUES (new.board_id, new.score, 1) ON CONFLICT DO UPDATE SET holders = holders + 1;
    END;
    CREATE TRIGGER IF NOT EXISTS score_changed AFTER UPDATE OF score ON scores BEGIN
        UPDATE score_holders SET holders = holders - 1 WHERE board_id = old.board_id AND score = old.score;
        INSERT INTO score_holders VALUES (new.board_id, new.score, 1) ON CONFLICT DO UPDATE SET holders = holders + 1;
    END;
    CREATE TRIGGER IF NOT EXISTS score_removed AFTER DELETE ON scores BEGIN
        UPDATE score_holders SET holders = holders - 1 WHERE board_id = old.board_id AND score = old.score;
    END;
)";

} // namespace

void Scoreboard::Prepare(Call& call)
{
    call.store.ExecuteScript(Schema);
    // The delete reads the rivals table, so Rivals::Prepare must have run before. The trigger
    // takes the deleted scores out of score_holders, and a due time of 0 has the scores worked out
    // anew if rivals are turned on again.
    if (!Rivals::AreEnabled()) {
        call.store.ExecuteScript(R"(
            DELETE FROM scores WHERE account_id IN (SELECT account_id FROM rivals);
            UPDATE boards SET rivals_due_at = 0 WHERE rivals_due_at <> 0
        )");
    }
}

std::vector<Board> Scoreboard::TakeEnded(Call& call, const Account& account)
{
    // Marking and reading are one statement, so a second call does not return the same board. A
    // board that ends exactly now counts as ended. Rows whose terms cannot be read are marked too,
    // and so are logged once for each account.
    const auto rows = call.store.Query<QString, QString>(
        R"(UPDATE scores SET is_settled = 1
           WHERE account_id = ? AND NOT is_settled AND (SELECT ends_at FROM boards WHERE id = board_id) <= ?
           RETURNING board_id, (SELECT terms FROM boards WHERE id = board_id))",
        account.id, call.now.ticks);
    std::vector<Board> ended;
    for (const auto& [id, terms] : rows) {
        // A row that a backup restored in part cannot be paid from, and must keep none of its players from the game.
        const auto board = Json::TryRead<Board>(terms);
        // Terms can decode and still belong to another board, so their own id must match the
        // row's.
        if (board && board->id == id)
            ended.push_back(*board);
        else
            qWarning("The terms of board %s cannot be read: account %lld is not paid from it", qUtf8Printable(id),
                     static_cast<long long>(account.id));
    }
    return ended;
}

Scoreboard::Scoreboard(Call& call, Board board) : _call(call), _board(std::move(board))
{
    // A known board is rewritten only when its terms differ, which spares a write on most uses.
    // The end is part of the terms, so ends_at cannot fall out of step with them.
    call.store.Execute("INSERT INTO boards (id, ends_at, terms) VALUES (?1, ?2, ?3) "
                       "ON CONFLICT DO UPDATE SET ends_at = ?2, terms = ?3 WHERE terms <> ?3",
                       _board.id, _board.end.ticks, Json::Write(_board));
}

void Scoreboard::Add(std::int64_t accountId, int points)
{
    // A first match worth 0 points still makes a row, so its player is ranked. A later 0 changes
    // nothing: a player who reached 3 points at 10:00 and loses at 11:00 keeps 10:00, which
    // decides ties.
    _call.store.Execute("INSERT INTO scores (board_id, account_id, score, reached_at) VALUES (?1, ?2, ?3, ?4) "
                        "ON CONFLICT DO UPDATE SET score = score + ?3, reached_at = ?4 WHERE ?3 <> 0",
                        _board.id, accountId, points, _call.now.ticks);
}

std::vector<LeaderboardResponse> Scoreboard::Top(int count)
{
    BringRivalsUpToDate();
    // Among equal scores the one reached first leads, then the lower account id. RowOf must break
    // ties in the same way, or a player would see two different ranks.
    const auto best = _call.store.Query<std::int64_t, int>(
        "SELECT account_id, score FROM scores WHERE board_id = ? ORDER BY score DESC, reached_at, account_id LIMIT ?",
        _board.id, count);
    std::vector<LeaderboardResponse> rows;
    for (const auto& [accountId, score] : best)
        rows.push_back(Row(accountId, score, Count(rows) + 1));
    return rows;
}

std::optional<LeaderboardResponse> Scoreboard::RowOf(std::int64_t accountId)
{
    BringRivalsUpToDate();
    // The rank is the number of accounts with higher scores plus those level with this one up to
    // and including itself. With scores of 9, 6, 6 and 6, the second to reach 6 gets 1 + 2 = 3.
    // For the leader SUM finds no rows and gives NULL, hence the ifnull. Scores that nobody holds
    // any more stay in the table with 0 and add nothing.
    const auto found = _call.store.Query<int, int>(
        R"(SELECT own.score,
                  (SELECT ifnull(SUM(holders), 0) FROM score_holders WHERE board_id = ?1 AND score > own.score) +
                  (SELECT COUNT(*) FROM scores WHERE board_id = ?1 AND score = own.score
                                                 AND (reached_at, account_id) <= (own.reached_at, own.account_id))
           FROM scores AS own WHERE own.board_id = ?1 AND own.account_id = ?2)",
        _board.id, accountId);
    if (found.empty())
        return std::nullopt;
    const auto& [score, rank] = found.front();
    return Row(accountId, score, rank);
}

QString Scoreboard::Reply()
{
    // Whichever of the two calls runs first updates the rivals; the other then finds nothing due.
    // The second part is empty for a caller without a score.
    return Json::Write(std::pair(Top(RowsShown), RowOf(_call.Caller().id)));
}

LeaderboardResponse Scoreboard::Row(std::int64_t accountId, int score, int rank)
{
    LeaderboardResponse row = ListedManager(_call, accountId);
    row.score = score;
    row.rank = rank;
    return row;
}

/// Rivals play at the start of each of the board's days, so their scores are worked out once a day.
void Scoreboard::BringRivalsUpToDate()
{
    // Stopping at the end lets the first reading after it count the last day, and later readings
    // change nothing.
    const DateTime until = std::min(_call.now, _board.end);
    const DateTime due{*_call.store.Value<std::int64_t>("SELECT rivals_due_at FROM boards WHERE id = ?", _board.id)};
    // A new board's due time is 0, so its start decides until the first update.
    if (until < std::max(due, _board.start) || !Rivals::AreEnabled())
        return;

    // The three boards of a league count the same matches.
    const QString contest = _board.league ? EnumName(*_board.league) : _board.id;
    for (const std::int64_t rival : Rivals::All(_call)) {
        // The score is worked out from the board's start each time and replaces the old one, so
        // days on which nobody looked are made up for.
        const int score = Sum(Rivals::Matches(rival, contest, _board.start, _board.end, until), [&](Scoreline match) {
            return _board.PointsFor(OutcomeOf(match.goalsFor, match.goalsAgainst));
        });
        if (score > 0) {
            // The final 1 marks the row as settled from the outset, so TakeEnded never returns a
            // board for a rival. An unchanged score keeps its reached_at, and with it its place
            // among equals.
            _call.store.Execute("INSERT INTO scores VALUES (?1, ?2, ?3, ?4, 1) "
                                "ON CONFLICT DO UPDATE SET score = ?3, reached_at = ?4 WHERE score <> ?3",
                                _board.id, rival, score, until.ticks);
        }
    }

    const std::int64_t day = TimeSpan::Days(1).ticks;
    // This is the next whole day after the board's start: at 2 days and 10 hours, adding 24 hours
    // and taking away 10 gives day 3. Exactly on a boundary nothing is taken away, and the next
    // update is a full day later.
    const std::int64_t nextDay = until.ticks + day - (until - _board.start).ticks % day;
    _call.store.Execute("UPDATE boards SET rivals_due_at = ? WHERE id = ?", nextDay, _board.id);
}
