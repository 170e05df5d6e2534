#include "bench/Budget.h"
#include "bench/Usage.h"
#include "core/config/GameValues.h"
#include "core/data/DataManager.h"
#include "core/util/GameClock.h"
#include "core/util/Utilities.h"
#include "engine/codec/DeflateCompressor.h"
#include "net/records/EndMatchRecords.h"
#include "season/competitions/SeasonPlan.h"
#include "season/flow/NewSeason.h"
#include "season/store/CompetitionSerializer.h"
#include "support/ProxyProcess.h"
#include "support/RawHttp.h"
#include "support/ServerProcess.h"
#include "support/SlowBodies.h"
#include "support/TestServer.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

namespace {

constexpr int ChunkedClients = 4;
constexpr qsizetype ChunkedBody = qsizetype{512} << 20;
constexpr int NumberClients = 24;
constexpr int Numbers = 2'000'000;
/// Beside what the server holds when it has started.
constexpr double MostGrowthMegabytes = 48;
constexpr int HonestRuns = 21;
constexpr double MostHonestMilliseconds = 100;
/// Just within what the server stores of an account.
constexpr qsizetype LargestAccountPadding = 500 << 10;
constexpr double MostLargestAccountMilliseconds = 50;
constexpr int SeasonRuns = 9;
constexpr double MostSeasonStartMilliseconds = 100;
/// Half as many again as the proxy has connections, for longer than the tests hold them.
constexpr int FloodConnections = 3000;
constexpr auto FloodTime = std::chrono::seconds(60);
constexpr auto BetweenHonestRequests = std::chrono::milliseconds(500);
constexpr int HonestPatienceMilliseconds = 5000;
constexpr double MostHonestBesideFloodMilliseconds = 1000;

void AtOnce(int clients, const std::function<void()>& client)
{
    std::vector<std::jthread> threads;
    for (int index = 0; index < clients; ++index)
        threads.emplace_back(client);
}

QByteArray HonestBody()
{
    return DeflateCompressor::CompressString(
        Json::Write(RequestStruct{.uri = "GetCurrentTime", .deviceId = "phone", .apiToken = TestServer::ApiToken}));
}

void SendChunked(const QUrl& address)
{
    RawHttp::Connection connection(address);
    connection.Send("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n");
    const QByteArray chunk = "100000\r\n" + QByteArray(1 << 20, 'x') + "\r\n";
    for (qsizetype sent = 0; sent < ChunkedBody && connection.Send(chunk);)
        sent += chunk.size();
}

/// What a few hostile clients make the server hold, at its peak.
void HostileBodies()
{
    QTemporaryDir folder;
    ServerProcess process(folder.path());
    process.Start();
    const QUrl address(process.Address());
    const double started = Usage::PeakResidentMegabytes(process.ProcessId());

    AtOnce(ChunkedClients, [&] { SendChunked(address); });
    Budget::Report("The server's peak after four chunked bodies of 512 MiB at once",
                   Usage::PeakResidentMegabytes(process.ProcessId()), started + MostGrowthMegabytes, "MB");

    const QByteArray numbers = RawHttp::EnvelopeWithNumbers(Numbers);
    std::atomic<bool> isDone = false;
    std::jthread honest([&] {
        const std::vector<double> runs = TimeRuns(HonestRuns, [&] { RawHttp::Post(address, HonestBody()); });
        isDone = true;
        Budget::Report("The slowest honest request beside them", runs.back(), MostHonestMilliseconds, "ms");
    });
    AtOnce(NumberClients, [&] {
        while (!isDone)
            RawHttp::Post(address, numbers);
    });
    honest.join();
    Budget::Report("The server's peak while 24 clients send envelopes of two million numbers",
                   Usage::PeakResidentMegabytes(process.ProcessId()), started + MostGrowthMegabytes, "MB");
}

/// How an honest player at another address is answered through the proxy while one address floods it with slow bodies.
void FloodThroughProxy()
{
    if (!SlowBodies::RaiseOpenFiles(FloodConnections))
        throw Error("The system allows too few open files for the flood");
    QTemporaryDir folder;
    ServerProcess process(folder.path());
    process.Start();
    ProxyProcess proxy;
    proxy.Start(process.Address());
    const QUrl address(proxy.Address());
    const RawHttp::Origin elsewhere{.local = "127.0.0.2"};
    const auto honest = [&] {
        QElapsedTimer timer;
        timer.start();
        const bool isAnswered =
            !RawHttp::Post(address, HonestBody(), elsewhere, HonestPatienceMilliseconds).IsFailure();
        return isAnswered ? static_cast<double>(timer.nsecsElapsed()) / 1e6 : HonestPatienceMilliseconds;
    };
    const double alone = honest();

    std::vector<double> runs;
    int held = 0;
    {
        const SlowBodies flood(address, FloodConnections);
        for (const auto end = std::chrono::steady_clock::now() + FloodTime; std::chrono::steady_clock::now() < end;) {
            runs.push_back(honest());
            std::this_thread::sleep_for(BetweenHonestRequests);
        }
        held = flood.Held();
    }
    std::ranges::sort(runs);
    std::printf("An honest request alone: %.1f ms; the proxy held %d of %d slow bodies from one address\n", alone, held,
                FloodConnections);
    Budget::Report("The median honest request beside 3,000 slow bodies for a minute", runs[runs.size() / 2],
                   MostHonestBesideFloodMilliseconds, "ms");
    Budget::Report("The slowest honest request beside them", runs.back(), MostHonestBesideFloodMilliseconds, "ms");
}

/// How long the largest account that can be stored holds the store for each of its requests.
void LargestAccount()
{
    TestServer server;
    server.Register();
    server.Edit([](Account& account) { account.profile->email = QString(LargestAccountPadding, 'x'); });
    const auto login = std::tuple(QString("Cafebazaar"), QString("model"), QString("name"));
    const double milliseconds = MedianMilliseconds(HonestRuns, [&] {
        if (server.Send("RequestToUpdateUserLastLogin", login).IsFailure())
            throw Error("The request was refused");
    });
    Budget::Report("A request of an account at the stored limit", milliseconds, MostLargestAccountMilliseconds, "ms");
}

/// How long the server takes to check and store the largest new season there is: twenty clubs, their cup, a
/// tournament and the World Cup, as the game makes them.
void LargestSeasonStart()
{
    constexpr LeagueType League = LeagueType::English_PermierLeague;
    const std::vector<TournamentType> unlocked{TournamentType::UEFA_ChampionsLeague};
    TestServer server;
    std::vector<double> runs;
    for (int run = 0; run < SeasonRuns; ++run) {
        server.device = "phone " + QString::number(run);
        server.Register();
        server.Edit([&](Account& account) {
            TestServer::GiveStrongestSquad(account);
            account.careerStats->stats.UnlockedTournaments = unlocked;
        });
        DataManager::data = std::make_shared<DataStruct>(DataStruct::FromServer(server.Stored().Record()));
        GameClock::Set(server.Now());
        OrderedMap<QString> images;
        for (const auto& competition : NewSeason::MakeAll(
                 League, SeasonPlan::Competitions(League, unlocked, GameValues::Get().activeOfflineLeague))) {
            // Each run is another phone's.
            competition->ReplaceTeamUniqueId(Utilities::DeviceId(), server.device);
            images[competition->Id] = CompetitionSerializer::Pack(*competition);
        }
        QElapsedTimer timer;
        timer.start();
        const ResponseStruct reply =
            server.Send("RequestToUpdatePlayerDataAfterEndMatchV6", EndMatchDataStruct{.competitions = images});
        runs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        if (reply.IsFailure())
            throw Error("The season was refused: " + reply.error);
    }
    std::ranges::sort(runs);
    Budget::Report("The server's check of the largest new season", runs[runs.size() / 2], MostSeasonStartMilliseconds,
                   "ms");
}

void Measure()
{
    HostileBodies();
    FloodThroughProxy();
    LargestAccount();
    LargestSeasonStart();
}

const Budget server("server", Measure);

} // namespace
