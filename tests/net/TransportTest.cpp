/*
 * Drives HClientV3 through lost, refused, late and repeated replies and checks what the caller,
 * the player and the server each see. A request is sent up to five times unless a retry count is
 * configured, with a wait between attempts, and ends in one response and at most one toast. All
 * its attempts share one key, by which the server can recognise a repeat. The request kind decides
 * whether that key outlives a failed request. Time is frame time, so tests pass the waits by
 * stepping frames, and after five failures they must let two seconds go by before the next request
 * can be sent.
 */
#include "engine/base/Files.h"
#include "engine/platform/Platform.h"
#include "engine/tasks/Wait.h"
#include "engine/text/Markup.h"
#include "net/NetTest.h"
#include "net/transport/HClientV2.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QUuid>

namespace {

const QString NoConnection = "ارتباط با سرور برقرار نشد.";
const FakeServer::Reply ServerError{.status = 500};

class Transport : public NetTest {
protected:
    /// Sends as a request that adds or spends, which keeps its key the longest.
    Task<ResponseStruct> Send(RequestStruct request, std::stop_token ct = {})
    {
        return client.SendAsync(std::move(request), RequestKind::AddsOrSpends, ct);
    }

    ResponseStruct Ping() { return Frames::Await(Send({.uri = "Ping"})); }
};

TEST_F(Transport, CompletesAndCompressesTheEnvelope)
{
    qputenv("VELQUARIN_API_TOKEN", "the-token");
    qputenv("VELQUARIN_MARKET", "Zarinpal");
    Ping();
    // An empty device id is a value and is kept; the one left null above is filled in from the
    // platform.
    Frames::Await(Send({.uri = "Ping", .deviceId = ""}));
    // The environment belongs to the process, so the values would otherwise reach the tests that
    // follow.
    qunsetenv("VELQUARIN_API_TOKEN");
    qunsetenv("VELQUARIN_MARKET");

    const RequestStruct& sent = server.requests.at(0);
    EXPECT_EQ(sent.deviceId, Platform::DeviceId());
    EXPECT_EQ(sent.apiToken, "the-token");
    EXPECT_EQ(sent.marketType, "Zarinpal");
    EXPECT_EQ(sent.clientVersion, Platform::AppVersion());
    EXPECT_TRUE(sent.data.isNull());
    EXPECT_EQ(server.requests.at(1).deviceId, "");
    EXPECT_EQ(server.lastHeaders.value("content-encoding"), "deflate");
    EXPECT_EQ(server.lastHeaders.value("x-content-compressed"), "deflate");
}

TEST_F(Transport, RetriesErrorStatusesAndUnreadableReplies)
{
    const QByteArray plain = FakeServer::Data("pong").body;
    // Four replies fail in different ways: an error status, a body that is no envelope, an empty
    // body, and plain bytes labelled as deflate. The fifth and last attempt succeeds, and its
    // label in capitals shows that case does not matter.
    server.Script("Ping", {ServerError,
                           {.body = "<html>"},
                           {.body = ""},
                           {.body = plain, .compression = "deflate"},
                           {.body = DeflateCompressorWrapper().Compress(plain), .compression = "DEFLATE"}});

    EXPECT_EQ(Ping().data, "pong");
    EXPECT_EQ(server.requests.size(), 5u);
    EXPECT_EQ(TakeErrors(), QStringList{});
}

TEST_F(Transport, GivesUpAfterFiveAttemptsAndThenSparesTheServerForTwoSeconds)
{
    server.Script("Ping", {ServerError});
    const double start = FrameLoop::Time();
    EXPECT_EQ(Ping().code, -1);
    // Five attempts have four waits between them, which together take from 6 to 12 seconds.
    EXPECT_NEAR(FrameLoop::Time() - start, 9, 3);
    EXPECT_EQ(TakeErrors(), QStringList{NoConnection});

    server.Answer("Ping", "pong");
    // The server would answer now, but the request fails without being sent: the count below stays
    // at 5.
    EXPECT_TRUE(Ping().error.startsWith("مشکلی در ارتباط با سرور"));
    EXPECT_EQ(server.requests.size(), 5u);

    Frames::Pass(2.1);
    EXPECT_EQ(Ping().data, "pong");
}

TEST_F(Transport, ARefusalIsShownOnceAndNotRetried)
{
    server.Script("Ping", {FakeServer::Refusal("<b>نه")});
    // The caller gets the refusal as it came, while the toast gets it escaped, so the server's
    // text cannot act as markup.
    EXPECT_EQ(Ping().error, "<b>نه");
    EXPECT_EQ(TakeErrors(), QStringList{Markup::Escape("<b>نه")});

    // A request without an address fails before it reaches the server, which has still seen only
    // the refused one.
    EXPECT_TRUE(Frames::Await(Send({})).IsFailure());
    EXPECT_EQ(server.requests.size(), 1u);
}

TEST_F(Transport, EachRequestHasOneKeyAndAnUnansweredOneKeepsItUntilItIsAnswered)
{
    // Gathers the keys from that position on into a set, so a size of 1 means that all those
    // attempts shared a key.
    const auto keysOf = [&](qsizetype from) { return QSet(server.keys.begin() + from, server.keys.end()); };
    server.Script("Ping", {ServerError, FakeServer::Data("pong")});
    EXPECT_EQ(Ping().data, "pong");
    ASSERT_EQ(keysOf(0).size(), 1);
    const QByteArray answered = server.keys.front();
    EXPECT_TRUE(QUuid::fromString(QString(answered)).version() == QUuid::Random) << answered.toStdString();
    Ping();
    EXPECT_NE(server.keys.back(), answered) << "an answered request's key is never sent again";

    // Every attempt of a request that got no reply carries one key, and so does that same request asked again,
    // whatever else has been answered in between.
    server.Script("Ping", {ServerError});
    // Marks where the next request's keys begin; the five entries after it belong to one failed
    // request.
    const qsizetype unanswered = server.keys.size();
    EXPECT_EQ(Ping().error, NoConnection);
    const QSet<QByteArray> asked = keysOf(unanswered);
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(server.keys.size() - unanswered, 5);

    Frames::Pass(2.1);
    server.Answer("Other", "done");
    server.Answer("Ping", "pong");
    Frames::Await(Send({.uri = "Other"}));
    // The same address with other data is a different request and must not use up the key that is
    // still waiting for its answer.
    Frames::Await(Send({.uri = "Ping", .data = "another"}));
    EXPECT_FALSE(asked.contains(server.keys.back())) << "another payload is another request";
    EXPECT_EQ(Ping().data, "pong");
    EXPECT_TRUE(asked.contains(server.keys.back())) << "forgotten when another request was answered";
    Ping();
    EXPECT_FALSE(asked.contains(server.keys.back())) << "answered at last, so asked again it is a new request";

    // The server keeps its replies for a day, and so the game its keys.
    server.Script("Ping", {ServerError});
    EXPECT_EQ(Ping().error, NoConnection);
    const QByteArray lost = server.keys.back();
    // Moves time past the life of a key, after which the same request has to take a new one
    // although it was never answered.
    FrameLoop::Step(HClientV3::KeyLifeSeconds);
    Frames::Pass(2.1);
    server.Answer("Ping", "pong");
    Ping();
    EXPECT_NE(server.keys.back(), lost);
    TakeErrors();
}

TEST_F(Transport, ARequestThatSetsAValueTakesANewKeyAtEachTapEvenWhenItGotNoReply)
{
    // The first tap uses up the five errors and the second gets the sixth reply, so the two keys
    // compared belong to a failed tap and an answered one.
    server.Script("Ping", {ServerError, ServerError, ServerError, ServerError, ServerError, FakeServer::Data("pong")});
    const auto set = [&] { return Frames::Await(client.SendAsync({.uri = "Ping"}, RequestKind::Sets)); };
    EXPECT_EQ(set().error, NoConnection);
    const QSet<QByteArray> lost(server.keys.begin(), server.keys.end());
    EXPECT_EQ(lost.size(), 1) << "one key for the attempts of one tap";
    Frames::Pass(2.1);
    EXPECT_EQ(set().data, "pong");
    EXPECT_FALSE(lost.contains(server.keys.back())) << "the next tap is a new choice";
    TakeErrors();
}

TEST_F(Transport, AKeptReplyFindsTheAccountAsItsRequestFirstLeftIt)
{
    // What the game shows of the account, taken as a request is first sent and put back by the kept reply.
    int shown = 1;
    // The outer call copies what is shown at that moment, and the function it returns puts that
    // copy back later. Here the copy is 1, so 2 is overwritten when the kept reply arrives.
    HClientV3::TakeAccount = [&] { return [&, taken = shown] { shown = taken; }; };
    // The hook is static and refers to locals of this test, so it must be cleared before they go.
    const auto unbind = qScopeGuard([] { HClientV3::TakeAccount = nullptr; });
    std::vector<int> heard;
    const auto replayed = HClientV3::OnReplayed.Subscribe([&] { heard.push_back(shown); });
    const FakeServer::Reply kept{.body = FakeServer::Data("pong").body, .isReplayed = true};

    server.Script("Ping", {ServerError});
    EXPECT_EQ(Ping().error, NoConnection);
    shown = 2; // Another reply has changed the account since.
    Frames::Pass(2.1);
    server.Script("Ping", {kept, FakeServer::Data("pong")});
    EXPECT_EQ(Ping().data, "pong");
    EXPECT_EQ(heard, std::vector{1}) << "put back before the kept reply reaches its caller";
    shown = 3;
    Ping();
    EXPECT_EQ(heard, std::vector{1}) << "a reply of its own";

    // For a request that sets a value nothing older is put back: the listener hears 3, the value
    // shown when the request was sent.
    server.Script("Ping", {kept});
    EXPECT_EQ(Frames::Await(client.SendAsync({.uri = "Ping"}, RequestKind::Sets)).data, "pong");
    EXPECT_EQ(heard, std::vector({1, 3})) << "a value that is set again has nothing to show but itself";
    TakeErrors();
}

TEST_F(Transport, TheConfiguredRetryCountHoldsAndANegativeOneIsNone)
{
    server.Script("Ping", {ServerError});
    // The count is of repeats, not attempts: 2 allows three attempts and -1 one. A count of 0
    // means that none is configured, which leaves the usual five.
    for (const auto [maxRetry, attempts] : {std::pair{2, 3u}, {-1, 1u}}) {
        server.requests.clear();
        Tune({.maxRetry = maxRetry});
        EXPECT_EQ(Ping().error, NoConnection);
        EXPECT_EQ(server.requests.size(), attempts);
    }
}

TEST_F(Transport, ACountLoweredDuringAWaitEndsTheRequestWithoutAnotherAttempt)
{
    server.Script("Ping", {ServerError});
    auto waiting = Send({.uri = "Ping"});
    // Long enough for the first attempt to fail and too short for the wait after it to end, as the
    // count of 1 confirms.
    Frames::Pass(0.2);
    ASSERT_EQ(server.requests.size(), 1u);

    server.Answer("Other", "done");
    Tune({.maxRetry = -1});
    Frames::Await(Send({.uri = "Other"}));
    // The request ends with a message of its own, not with NoConnection, and the server has seen
    // it once.
    EXPECT_EQ(Frames::Await(std::move(waiting)).error, "درخواست ذخیره شد و در زمان مناسب ارسال خواهد شد.");
    EXPECT_EQ(server.Payloads("Ping").size(), 1);
}

TEST_F(Transport, TheConfiguredAddressCountsOnlyWhenSecureAndWithoutARetryCount)
{
    // Nothing answers at these addresses, so a reply means that the configured address was passed
    // over and a lost connection that it was used. Plain http is passed over, and so is https
    // beside a retry count.
    Tune({.finalAddress = "http://127.0.0.1:1"});
    EXPECT_FALSE(Ping().IsFailure());

    Tune({.maxRetry = 1, .finalAddress = "https://127.0.0.1:1"});
    EXPECT_FALSE(Ping().IsFailure());

    Tune({.finalAddress = "https://127.0.0.1:1"});
    EXPECT_EQ(Ping().error, NoConnection);
}

TEST_F(Transport, TheOverlayShowsFromTheFirstAttemptUntilTheRequestEnds)
{
    std::vector<bool> overlay;
    const auto shown = Hooks::OnBusy.Subscribe([&](bool busy) { overlay.push_back(busy); });
    server.Script("Ping", {ServerError});
    EXPECT_EQ(Ping().error, NoConnection);
    // Each attempt raises true again and only the end raises false, so listeners must accept the
    // same state several times in a row.
    EXPECT_EQ(overlay, std::vector({true, true, true, true, true, false})) << "through the waits between attempts";

    overlay.clear();
    Frames::Pass(2.1);
    server.Script("Ping", {ServerError, FakeServer::Data("pong")});
    EXPECT_EQ(Ping().data, "pong");
    EXPECT_EQ(overlay, std::vector({true, true, false}));
    TakeErrors();
}

TEST_F(Transport, ASilentServerTimesOutUnderTheOverlay)
{
    bool isBusy = false;
    const auto overlay = Hooks::OnBusy.Subscribe([&](bool busy) { isBusy = busy; });
    server.Script("Ping", {{.isSilent = true}});
    // One attempt with a limit of 3 seconds, so that the time measured below is the timeout alone,
    // without any wait between attempts.
    Tune({.maxRetry = -1, .timeout = 3});

    auto sending = Send({.uri = "Ping"});
    const double start = FrameLoop::Time();
    // Sending begins inside the call, so the overlay is up before a single frame has passed.
    EXPECT_TRUE(isBusy);
    while (!sending.IsDone()) {
        // Lets Qt deliver what is pending before each step, so network events and frame time move
        // on together.
        QCoreApplication::processEvents();
        FrameLoop::Step(Frames::Length);
    }
    EXPECT_NEAR(FrameLoop::Time() - start, 3, 0.1);
    EXPECT_EQ(sending.Result().error, NoConnection);
    EXPECT_FALSE(isBusy);
}

TEST_F(Transport, CancellingIsToldOnTheWireAndQuietDuringABackOff)
{
    std::stop_source onTheWire;
    auto first = Send({.uri = "Other"}, onTheWire.get_token());
    // Stopped while the request is under way, which ends it with a normal response that carries a
    // message. The toasts are dropped here and not checked.
    onTheWire.request_stop();
    EXPECT_EQ(Frames::Await(std::move(first)).error, "درخواست توسط کاربر لغو شد.");
    TakeErrors();

    server.Script("Ping", {ServerError});
    bool isBusy = false;
    const auto overlay = Hooks::OnBusy.Subscribe([&](bool busy) { isBusy = busy; });
    std::stop_source waiting;
    auto second = Send({.uri = "Ping"}, waiting.get_token());
    Frames::Pass(0.2);
    EXPECT_TRUE(isBusy);
    waiting.request_stop();
    // Stopped between attempts, the task throws instead of returning a response. Nothing is
    // toasted, but the overlay still has to close.
    EXPECT_THROW(Frames::Await(std::move(second)), OperationCanceled);
    EXPECT_EQ(TakeErrors(), QStringList{});
    EXPECT_FALSE(isBusy);
}

TEST(OlderClient, LoadsItsQueueFileAndSurvivesABrokenOne)
{
    const QString path = Platform::DataFolder() + "/queue/network_queue.json";
    Files::Write(path, R"([{"uri":"First"},{"uri":"Second"}])");
    // Each check creates a new client, so the second one reads the file as it stands after being
    // overwritten.
    EXPECT_EQ(HClientV2().QueueStore().Queue().at(1).uri, "Second");

    // JSON that breaks off gives an empty queue and no exception, so a damaged file cannot keep
    // the client from being created.
    Files::Write(path, "[{");
    EXPECT_TRUE(HClientV2().QueueStore().Queue().empty());
}

} // namespace
