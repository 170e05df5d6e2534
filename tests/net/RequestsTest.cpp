/*
 * Checks what the request classes add on top of the transport: the address taken from the class
 * name, the reading of the reply's data, and one toast for each failure. A table of replies is run
 * through three ways of sending the same request, which differ in the result they read. The invite
 * code has its own case, because its unreadable reply is also reported to the server.
 */
#include "net/requests/Requests.h"
#include "net/NetTest.h"
#include "net/requests/SubmitInviteCode.h"
#include "net/requests/SubmitLogs.h"

namespace {

using Requests = NetTest;

TEST_F(Requests, GoOutUnderTheirClassName)
{
    // The pair is written as an object with Item1 and Item2, the same shape that the replies use.
    EXPECT_TRUE(Frames::Await(RequestToSelectStadium::Request(Json::Write(JobRequest{5, "Gem", std::pair{1, 2}}))));
    EXPECT_EQ(server.Payloads("RequestToSelectStadium"),
              QStringList{R"({"price":5,"priceType":"Gem","value":{"Item1":1,"Item2":2}})"});
}

TEST_F(Requests, EveryFailureIsExactlyOneToast)
{
    using Any = RequestToBuyPackV2;
    const auto done = [] { return Frames::Await(Any::Request()); };
    const auto wallet = [] { return Frames::Await(Any::RequestRes()).has_value(); };
    const auto squad = [] { return Frames::Await(Any::RequestSquad()).has_value(); };

    const std::tuple<std::function<bool()>, FakeServer::Reply, QStringList> cases[] = {
        {done, FakeServer::Data("Done"), {NoData}},
        {done, FakeServer::Data(""), {NoData}},
        {done, FakeServer::Refusal("نه"), {"نه"}},
        {wallet, FakeServer::Data("{}"), {}},
        {wallet, FakeServer::Data("null"), {BadData}},
        {wallet, FakeServer::Data("{\"gem\":"), {BadData}},
        {squad, FakeServer::Data(R"({"Item1":{},"Item2":[]})"), {}},
        {squad, FakeServer::Data(R"({"Item1":{},"Item3":{}})"), {BadData}},
    };
    for (const auto& [send, reply, toasts] : cases) {
        SCOPED_TRACE(reply.body.constData());
        server.Script(Any::Uri(), {reply});
        // Success and toasts are tied together: a request succeeds exactly when its row lists no
        // toast.
        EXPECT_EQ(send(), toasts.isEmpty());
        EXPECT_EQ(TakeErrors(), toasts);
    }
}

TEST_F(Requests, AnUnreadableInviteReplyIsReportedWithoutItsBody)
{
    server.Answer("SubmitInviteCode", "secret-body");
    EXPECT_FALSE(Frames::Await(SubmitInviteCode::Request("AbC")));

    // The code goes out as typed, with its capitals and without JSON quotes.
    EXPECT_EQ(server.Payloads("SubmitInviteCode"), QStringList{"AbC"});
    const QString report = server.Payloads("SubmitLogs").join("");
    EXPECT_TRUE(report.startsWith("Exception Message: Failed to deserialize ResourceCollection: "));
    // The fixed number of line breaks and the absent body show that the report describes the
    // failure without quoting the reply.
    EXPECT_EQ(report.count('\n'), 5);
    EXPECT_FALSE(report.contains("secret"));
    EXPECT_EQ(TakeErrors(), QStringList{NoData});
}

} // namespace
