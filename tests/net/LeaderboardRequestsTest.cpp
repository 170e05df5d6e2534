/*
 * Sends the three leaderboard requests to the scripted server and checks both directions: the JSON
 * that goes out and the value that a caller gets back. Each helper waits for its request to end
 * and returns an optional, which is empty when the reply could not be used. In that case the
 * reason has already been shown as one toast, so callers need not report it again.
 */
#include "net/requests/LeaderboardRequests.h"
#include "net/NetTest.h"

namespace {

using LeaderboardRequests = NetTest;

constexpr char Row[] = R"({"deviceId":"own","name":"آرش","teamName":"شیران","teamId":"Arsenal","score":7,"rank":2})";

std::optional<LeaderboardData> League()
{
    return Frames::Await(GetOfflineLeaderboard::Request(LeagueType::Iran_PermierLeague, LeaderPeriodType::Monthly));
}

std::optional<LeaderboardData> Event()
{
    return Frames::Await(RequestToGetTournamentLeaderboard::Request("week-1"));
}

std::optional<std::vector<LeaderboardResponse>> Winners()
{
    return Frames::Await(RequestToGetTop10History::Request(LeagueType::StarsLeague, LeaderPeriodType::Weekly));
}

TEST_F(LeaderboardRequests, NameTheBoardByItsMemberNames)
{
    // Item1 is the list of rows and Item2 a single row or null. The null in the second board
    // becomes an empty optional inside a good result, not a failure.
    server.Answer(GetOfflineLeaderboard::Uri, QString(R"({"Item1":[%1],"Item2":%1})").arg(Row));
    server.Answer(RequestToGetTournamentLeaderboard::Uri, QString(R"({"Item1":[%1,%1],"Item2":null})").arg(Row));
    server.Answer(RequestToGetTop10History::Uri, QString("[%1]").arg(Row));

    const auto league = League();
    ASSERT_TRUE(league);
    EXPECT_EQ(league->first.at(0).teamId, "Arsenal");
    EXPECT_EQ(league->second->rank, 2);
    const auto event = Event();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->first.size(), 2U);
    EXPECT_FALSE(event->second);
    EXPECT_EQ(Winners()->size(), 1U);

    // Enum values travel as their member names, so renaming a member changes what the server is
    // asked.
    EXPECT_EQ(server.Payloads(GetOfflineLeaderboard::Uri),
              QStringList{R"({"leagueType":"Iran_PermierLeague","leaderPeriodType":"Monthly"})"});
    EXPECT_EQ(server.Payloads(RequestToGetTop10History::Uri),
              QStringList{R"({"leagueType":"StarsLeague","leaderPeriodType":"Weekly"})"});
    EXPECT_EQ(server.Payloads(RequestToGetTournamentLeaderboard::Uri), QStringList{R"("week-1")"});
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(LeaderboardRequests, GiveNothingForAReplyTheyCannotReadAndToastItOnce)
{
    // A refusal is shown in its own words. A missing Item1, an object in place of the list and a
    // bare array all give BadData, while empty data gives NoData.
    const std::tuple<FakeServer::Reply, QStringList> boards[] = {
        {FakeServer::Refusal("جدول در دسترس نیست"), {"جدول در دسترس نیست"}},
        {FakeServer::Data(R"({"Item2":null})"), {BadData}},
        {FakeServer::Data(R"({"Item1":{"rank":1},"Item2":null})"), {BadData}},
        {FakeServer::Data("[]"), {BadData}},
        {FakeServer::Data(""), {NoData}},
    };
    for (const auto& [reply, toasts] : boards) {
        SCOPED_TRACE(reply.body.constData());
        server.Script(GetOfflineLeaderboard::Uri, {reply});
        server.Script(RequestToGetTournamentLeaderboard::Uri, {reply});
        EXPECT_FALSE(League());
        EXPECT_EQ(TakeErrors(), toasts);
        EXPECT_FALSE(Event());
        EXPECT_EQ(TakeErrors(), toasts);
    }

    for (const QString& data : {"null", R"({"Item1":[]})"}) {
        SCOPED_TRACE(data.toStdString());
        server.Answer(RequestToGetTop10History::Uri, data);
        EXPECT_FALSE(Winners());
        EXPECT_EQ(TakeErrors(), QStringList{BadData});
    }
    // Five replies for each of two boards and two for the history make 12 requests, so data that
    // cannot be read is not asked for again.
    EXPECT_EQ(server.requests.size(), 12U);
}

} // namespace
