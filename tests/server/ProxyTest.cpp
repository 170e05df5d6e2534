#include "support/ProxyProcess.h"
#include "support/RawHttp.h"
#include "support/ServerProcess.h"
#include "support/SlowBodies.h"
#include "support/TestServer.h"

#include <QTcpSocket>

#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int HeaderDribblers = 150;
constexpr int BodyDribblers = 150;
constexpr int IdleClients = 100;
constexpr int AtOnceMilliseconds = 1000;
/// The proxy gives headers ten seconds.
constexpr auto CutOffWithin = 14s;
constexpr int ReplyMilliseconds = 10'000;
constexpr qsizetype SwollenBody = 2 << 20;
/// Far more than the test's proxy has connections.
constexpr int FloodConnections = 3000;
constexpr auto FloodTime = 12s;
constexpr auto BetweenHonestRequests = 250ms;
/// Another player, at another address than the hostile clients'.
const RawHttp::Origin Elsewhere{.local = "127.0.0.2"};

/// The server on loopback, and the shipped proxy in front of it.
class Proxy : public testing::Test {
protected:
    Proxy()
    {
        SlowBodies::RaiseOpenFiles(FloodConnections);
        process.Start();
        proxy.Start(process.Address());
        address = QUrl(proxy.Address());
    }

    bool AnswersAtOnce()
    {
        const auto start = Clock::now();
        const ResponseStruct reply =
            RawHttp::Post(address, RawHttp::Envelope("GetCurrentTime", "", "phone"), Elsewhere, AtOnceMilliseconds);
        return !reply.IsFailure() && Clock::now() - start < std::chrono::milliseconds(AtOnceMilliseconds);
    }

    /// The first line of what the proxy answers to those bytes.
    QByteArray StatusAfter(const QByteArray& request)
    {
        QTcpSocket socket;
        socket.connectToHost(address.host(), static_cast<quint16>(address.port()));
        socket.waitForConnected(ReplyMilliseconds);
        socket.write(request);
        while (!socket.canReadLine() && socket.waitForReadyRead(ReplyMilliseconds)) {
        }
        return socket.readLine().trimmed();
    }

    QTemporaryDir folder;
    ServerProcess process{folder.path()};
    ProxyProcess proxy;
    QUrl address;
};

TEST_F(Proxy, AnswersAtOnceBesideThreeHundredDribblersAndAHundredIdleClientsAndCutsOffTheirHeaders)
{
    const auto connect = [&](int count) {
        std::vector<std::unique_ptr<RawHttp::Connection>> connections;
        for (int client = 0; client < count; ++client)
            connections.push_back(std::make_unique<RawHttp::Connection>(address));
        return connections;
    };
    const auto headers = connect(HeaderDribblers);
    const auto bodies = connect(BodyDribblers);
    const auto idle = connect(IdleClients);
    for (const auto& connection : headers)
        connection->Send("POST / HTTP/1.1\r\n");
    for (const auto& connection : bodies)
        connection->Send("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1000\r\n\r\n");

    std::atomic<bool> isDone = false;
    std::jthread dribble([&] {
        for (const auto end = Clock::now() + CutOffWithin; !isDone && Clock::now() < end;) {
            for (const auto& connection : headers)
                connection->Send("X-Slow: 1\r\n");
            for (const auto& connection : bodies)
                connection->Send("x");
            std::this_thread::sleep_for(1s);
        }
    });
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(AnswersAtOnce());

    const auto allClosed = [&] {
        const auto isClosed = [](const auto& connection) { return connection->IsClosed(); };
        return std::ranges::all_of(headers, isClosed) && std::ranges::all_of(idle, isClosed);
    };
    const auto start = Clock::now();
    while (!allClosed() && Clock::now() - start < CutOffWithin)
        std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(allClosed());
    EXPECT_TRUE(AnswersAtOnce());
    isDone = true;
}

TEST_F(Proxy, AnswersAnotherAddressWithinASecondThroughoutAFloodOfSlowBodiesFromOne)
{
    if (!SlowBodies::RaiseOpenFiles(FloodConnections))
        GTEST_SKIP() << "The system allows too few open files for the flood";
    int answered = 0;
    int asked = 0;
    {
        const SlowBodies flood(address, FloodConnections);
        for (const auto end = Clock::now() + FloodTime; Clock::now() < end; ++asked) {
            answered += AnswersAtOnce();
            std::this_thread::sleep_for(BetweenHonestRequests);
        }
        EXPECT_EQ(flood.Opened(), FloodConnections);
    }
    EXPECT_EQ(answered, asked);
    EXPECT_EQ(proxy.Log().count("worker_connections are not enough"), 0);
}

TEST_F(Proxy, RefusesASwollenBodyItselfAndAnswersTheNextRequest)
{
    const QByteArray chunk = "10000\r\n" + QByteArray(0x10000, 'x') + "\r\n";
    const std::pair<const char*, QByteArray> requests[] = {
        {"a stated length", "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + QByteArray::number(SwollenBody) +
                                "\r\n\r\n" + QByteArray(SwollenBody, 'x')},
        {"a chunked body", "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n" +
                               chunk.repeated(SwollenBody / 0x10000) + "0\r\n\r\n"},
    };
    for (const auto& [what, request] : requests) {
        EXPECT_EQ(StatusAfter(request), "HTTP/1.1 413 Request Entity Too Large") << what;
        EXPECT_TRUE(AnswersAtOnce()) << "after " << what;
    }
}

} // namespace
