#include "engine/codec/DeflateCompressor.h"
#include "engine/http/Http.h"
#include "support/Frames.h"
#include "support/RawHttp.h"
#include "support/ServerProcess.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// Far more than the server takes in one request, and sent as fast as it reads.
constexpr qsizetype HugeBody = 128 << 20;
/// What the server takes, with what the two sides' buffers hold beside it.
constexpr qsizetype MostTaken = 24 << 20;
constexpr int SlowClients = 40;
/// The server gives a request ten seconds to arrive, and an idle connection five.
constexpr auto CutOffWithin = 14s;
constexpr int AtOnceMilliseconds = 1000;

class HttpFront : public testing::Test {
protected:
    HttpFront() { process.Start(); }

    static QByteArray Body(const QString& uri, const QString& token = TestServer::ApiToken)
    {
        return DeflateCompressor::CompressString(
            Json::Write(RequestStruct{.uri = uri, .deviceId = "phone", .apiToken = token}));
    }

    ResponseStruct Post(const QByteArray& body)
    {
        const HttpReply reply = Frames::Await(Http::Send({process.Address(), body, {{"Content-Encoding", "deflate"}}}));
        EXPECT_EQ(reply.error, "");
        return Json::Read<ResponseStruct>(DeflateCompressor::DecompressBytes(reply.body));
    }

    HttpReply Get(const QString& path) { return Frames::Await(Http::Send({.url = process.Address() + path})); }

    QTemporaryDir folder;
    ServerProcess process{folder.path()};
};

TEST_F(HttpFront, RefusesWhatIsNotARequestAndAnswersTheNextOne)
{
    const std::pair<const char*, QByteArray> bodies[] = {
        {"a wrong token", Body("GetCurrentTime", "guess")},
        {"an unknown request", Body("RequestToWinEverything")},
        {"not deflate", R"({"uri":"GetCurrentTime"})"},
        {"broken JSON", DeflateCompressor::CompressString(R"({"uri":)")},
        {"a deflate bomb", DeflateCompressor::CompressBytesV2(QByteArray(100 << 20, ' '))},
        {"an envelope of two million numbers", RawHttp::EnvelopeWithNumbers(2'000'000)},
    };
    for (const auto& [what, body] : bodies) {
        EXPECT_TRUE(Post(body).IsFailure()) << what;
        EXPECT_FALSE(Post(Body("GetCurrentTime")).IsFailure()) << "after " << what;
    }
}

TEST_F(HttpFront, StopsReadingAChunkedBodyAtTheLimit)
{
    RawHttp::Connection connection(QUrl(process.Address()));
    connection.Send("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n");
    const QByteArray chunk = "10000\r\n" + QByteArray(0x10000, 'x') + "\r\n";
    qsizetype taken = 0;
    while (taken < HugeBody && connection.Send(chunk))
        taken += chunk.size();

    EXPECT_LT(taken, MostTaken);
    EXPECT_FALSE(Post(Body("GetCurrentTime")).IsFailure());
}

TEST_F(HttpFront, AnswersAtOnceBesideSlowClientsAndCutsThemOff)
{
    const QUrl address(process.Address());
    std::vector<std::unique_ptr<RawHttp::Connection>> slow;
    for (int client = 0; client < SlowClients; ++client) {
        slow.push_back(std::make_unique<RawHttp::Connection>(address));
        slow.back()->Send("POST / HTTP/1.1\r\n");
    }
    RawHttp::Connection idle(address);

    std::atomic<bool> isDone = false;
    std::jthread dribble([&] {
        for (const auto end = Clock::now() + CutOffWithin; !isDone && Clock::now() < end;) {
            for (const auto& connection : slow)
                connection->Send("X-Slow: 1\r\n");
            std::this_thread::sleep_for(1s);
        }
    });
    std::this_thread::sleep_for(200ms);
    const auto start = Clock::now();
    EXPECT_FALSE(RawHttp::Post(address, Body("GetCurrentTime"), {}, AtOnceMilliseconds).IsFailure());
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(AtOnceMilliseconds));

    const auto allClosed = [&] {
        return idle.IsClosed() &&
               std::ranges::all_of(slow, [](const auto& connection) { return connection->IsClosed(); });
    };
    while (!allClosed() && Clock::now() - start < CutOffWithin)
        std::this_thread::sleep_for(100ms);
    isDone = true;
    EXPECT_TRUE(allClosed());
}

TEST_F(HttpFront, ServesItsPicturesAndNoOtherFile)
{
    EXPECT_TRUE(Get("/pictures/web/minigame.png").body.startsWith("\x89PNG"));
    for (const char* path : {"/pictures/web/none.png", "/pictures/web/..%2F..%2Fkeys.json", "/keys.json"})
        EXPECT_NE(Get(path).error, "") << path;
}

} // namespace
