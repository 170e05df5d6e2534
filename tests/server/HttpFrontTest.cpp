#include "engine/codec/DeflateCompressor.h"
#include "engine/http/Http.h"
#include "support/Frames.h"
#include "support/ServerProcess.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

namespace {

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
    };
    for (const auto& [what, body] : bodies) {
        EXPECT_TRUE(Post(body).IsFailure()) << what;
        EXPECT_FALSE(Post(Body("GetCurrentTime")).IsFailure()) << "after " << what;
    }
}

TEST_F(HttpFront, ServesItsPicturesAndNoOtherFile)
{
    EXPECT_TRUE(Get("/pictures/web/minigame.png").body.startsWith("\x89PNG"));
    for (const char* path : {"/pictures/web/none.png", "/pictures/web/..%2F..%2Fkeys.json", "/keys.json"})
        EXPECT_NE(Get(path).error, "") << path;
}

} // namespace
