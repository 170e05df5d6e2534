#include "bench/Budget.h"
#include "core/model/ProfileRules.h"
#include "net/records/JobRequest.h"
#include "net/requests/LeaderboardRequests.h"
#include "server/contests/Scoreboard.h"
#include "support/TestServer.h"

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
        for (int number = from; number < to; ++number)
            board.Add(call.store.Create(QString::number(number), caller.Record()), 1 + number % ScoreRange);
    });
}

double ReadBoard(TestServer& server)
{
    const LeaderboardRequest query{"StarsLeague", "Monthly"};
    return MedianMilliseconds(Runs, [&] { server.Ask<LeaderboardData>("GetOfflineLeaderboard", query); });
}

/// A new name is the purchase that can be made any number of times.
double Purchase(TestServer& server)
{
    int count = 0;
    return MedianMilliseconds(Runs, [&] {
        const JobRequest<QString> job{.price = ProfileRules::RenameGems, .value = "مربی " + QString::number(++count)};
        server.Ask<ResourceCollection>("RequestToUpdateNickname", job);
    });
}

void Crowd()
{
    TestServer server;
    server.Register();
    server.Edit([](Account& account) { account.res->gem = 2 * Runs * ProfileRules::RenameGems; });

    AddAccounts(server, 1, 100);
    const double read = ReadBoard(server);
    const double purchase = Purchase(server);
    AddAccounts(server, 100, 10'000);
    Budget::Report("A leaderboard read with 10,000 accounts", ReadBoard(server), MostSlowdown * read, "ms");
    Budget::Report("A purchase with 10,000 accounts", Purchase(server), MostSlowdown * purchase, "ms");
}

const Budget crowd("crowd", Crowd);

} // namespace
