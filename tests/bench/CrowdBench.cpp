/*
 * Measures whether a leaderboard read and a purchase stay quick as the accounts grow from 100 to
 * 10,000, then how much the store holds after many keyed replies. The medians of the small crowd
 * set the limits for the large one, so they must be taken before the other accounts are added.
 * Everything runs on one test server, whose caller reads the board, pays for the renames and lends
 * its record to the copies.
 */
#include "bench/Budget.h"
#include "core/model/ProfileRules.h"
#include "net/records/JobRequest.h"
#include "net/records/RequestDigest.h"
#include "net/requests/LeaderboardRequests.h"
#include "server/contests/Scoreboard.h"
#include "support/TestServer.h"

#include <QUuid>

namespace {

constexpr int Runs = 101;
constexpr int ScoreRange = 400;
constexpr double MostSlowdown = 2;

/// Copies of the caller's account, all of them above it on the month's board.
void AddAccounts(TestServer& server, int from, int to)
{
    server.Transact([&](Call& call) {
        Scoreboard board(call, Board::OfLeague(LeagueType::StarsLeague, LeaderPeriodType::Monthly, call.now));
        const Account& caller = call.Caller();
        board.Add(caller.id, 0);
        // `to` itself is left out, so the ranges 1 to 100 and 100 to 10,000 make 9,999 copies with
        // no number used twice. Scores run from 1 to 400 and start over: number 399 scores 400,
        // number 400 scores 1. None gets down to the caller's 0.
        for (int number = from; number < to; ++number)
            board.Add(call.store.Create(QString::number(number), caller.Record()), 1 + number % ScoreRange);
    });
}

double ReadBoard(TestServer& server)
{
    // Must name the league and period of the board that AddAccounts fills; another board would not
    // grow with the crowd.
    const LeaderboardRequest query{"StarsLeague", "Monthly"};
    return MedianMilliseconds(Runs, [&] { server.Ask<LeaderboardData>("GetOfflineLeaderboard", query); });
}

/// A new name is the purchase that can be made any number of times. Each comes with its key, as from the game.
double Purchase(TestServer& server)
{
    int count = 0;
    return MedianMilliseconds(Runs, [&] {
        const JobRequest<QString> job{.price = ProfileRules::RenameGems, .value = "مربی " + QString::number(++count)};
        const RequestStruct request{.uri = "RequestToUpdateNickname",
                                    .data = Json::Write(job),
                                    .deviceId = server.device,
                                    .apiToken = TestServer::ApiToken};
        if (server.Core().Handle(request, QUuid::createUuid().toString(QUuid::WithoutBraces)).IsFailure())
            throw Error("The purchase was refused");
    });
}

/// What the store keeps after many keyed changes, each answered by a whole wallet.
void KeepManyReplies(TestServer& server)
{
    constexpr int Accounts = 1'000;
    constexpr int Changes = 100'000;
    const ResponseStruct reply{.code = 200, .data = Json::Write(*server.Stored().res), .uri = "RequestToBuyResources"};
    std::int64_t rows = 0;
    std::int64_t bytes = 0;
    server.Transact([&](Call& call) {
        KeptReplies kept(call.store);
        const Account& caller = call.Caller();
        std::vector<std::int64_t> ids;
        for (int number = 0; number < Accounts; ++number)
            ids.push_back(call.store.Create("kept " + QString::number(number), caller.Record()));
        for (int change = 0; change < Changes; ++change) {
            const QString key = QUuid::createUuid().toString(QUuid::WithoutBraces);
            // The changes go round the accounts in turn, 100 to each, so with a `KeptPerAccount`
            // of 100 or more these accounts could not exceed the row limit.
            kept.Keep(ids[change % Accounts], key, {RequestDigest({.uri = key}), reply}, call.now);
        }
        rows = *call.store.Value<std::int64_t>("SELECT COUNT(*) FROM kept_replies");
        bytes = *call.store.Value<std::int64_t>(
            "SELECT SUM(length(account_id) + length(key) + length(digest) + length(reply) + 8) FROM kept_replies");
    });
    // The caller keeps its share from the purchases before.
    constexpr double Bound = double(Accounts + 1) * KeptReplies::KeptPerAccount;
    constexpr double MostBytesPerRow = 400;
    Budget::Report("Kept replies after 100,000 keyed changes of 1,000 accounts", double(rows), Bound, "rows");
    // The limit allows 400 bytes for each row of `Bound`, not for each row found, so fewer but
    // larger rows can still pass.
    Budget::Report("Their size", double(bytes) / (1 << 20), Bound * MostBytesPerRow / (1 << 20), "MiB");
}

void Crowd()
{
    TestServer server;
    server.Register();
    // Purchase is called twice for `Runs` renames, so the caller needs the price of 202.
    server.Edit([](Account& account) { account.res->gem = 2 * Runs * ProfileRules::RenameGems; });

    AddAccounts(server, 1, 100);
    const double read = ReadBoard(server);
    const double purchase = Purchase(server);
    AddAccounts(server, 100, 10'000);
    // If the small crowd's median is 3 ms, this one may take 6 ms.
    Budget::Report("A leaderboard read with 10,000 accounts", ReadBoard(server), MostSlowdown * read, "ms");
    Budget::Report("A purchase with 10,000 accounts", Purchase(server), MostSlowdown * purchase, "ms");
    KeepManyReplies(server);
}

const Budget crowd("crowd", Crowd);

} // namespace
