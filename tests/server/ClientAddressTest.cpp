#include "server/ClientAddress.h"
#include "support/Outbox.h"
#include "support/ProxyProcess.h"
#include "support/RawHttp.h"
#include "support/ServerProcess.h"

namespace {

TEST(ClientAddress, IsTheLastForwardedEntryOrElseTheConnection)
{
    const struct {
        std::optional<std::string> forwardedFor;
        QString counted;
    } cases[] = {
        {std::nullopt, "127.0.0.1"},
        {"198.51.100.7", "198.51.100.7"},
        {"203.0.113.1, 10.1.2.3 ,198.51.100.7 ", "198.51.100.7"},
        {"198.51.100.7, not an address", "127.0.0.1"},
        {"", "127.0.0.1"},
        {"::ffff:198.51.100.7", "198.51.100.7"},
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
        {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
    };
    for (const auto& [forwardedFor, counted] : cases)
        EXPECT_EQ(ClientAddress::Of("127.0.0.1", forwardedFor), counted) << forwardedFor.value_or("(none)");
    EXPECT_EQ(ClientAddress::Of("::ffff:127.0.0.1", std::nullopt), "127.0.0.1");
}

/// How one client reaches the server, and how an honest player does from elsewhere. The client claims another address
/// in each request, in front of what the proxy adds.
struct Route {
    const char* name;
    bool isThroughProxy;
    RawHttp::Origin hostile;
    RawHttp::Origin honest;

    friend void PrintTo(const Route& route, std::ostream* out) { *out << route.name; }
};

const Route Routes[] = {
    {"Straight", false, {.forwardedFor = "203.0.113.7"}, {}},
    {"ThroughTheProxy", true, {.local = "127.0.0.2"}, {.local = "127.0.0.3"}},
};

constexpr int Accounts = 15;
constexpr int CodesEach = 5;
constexpr int Registrations = 150;
constexpr int MostCodes = 30;
constexpr int MostAccounts = 100;
/// The quotas are full at once, so the first of their events leaves them an hour later.
constexpr auto InAnHour = "لطفاً 1 ساعت دیگر دوباره تلاش کنید.";

class ClientQuotas : public testing::TestWithParam<Route> {
protected:
    ClientQuotas()
    {
        process.Start();
        address = QUrl(process.Address());
        if (GetParam().isThroughProxy) {
            proxy.Start(process.Address());
            address = QUrl(proxy.Address());
        }
    }

    ResponseStruct Send(const RawHttp::Origin& origin, const QString& uri, const QString& data, const QString& device)
    {
        const ResponseStruct reply = RawHttp::Post(address, RawHttp::Envelope(uri, data, device), origin);
        EXPECT_NE(reply.code, RawHttp::Unanswered.code) << uri.toStdString();
        return reply;
    }

    /// From the hostile client, which claims a new address each time.
    ResponseStruct SendHostile(const QString& uri, const QString& data, const QString& device)
    {
        RawHttp::Origin origin = GetParam().hostile;
        const QByteArray claimed = "198.51.100." + QByteArray::number(++_requests % 250);
        origin.forwardedFor = origin.forwardedFor.isNull() ? claimed : claimed + ", " + origin.forwardedFor;
        return Send(origin, uri, data, device);
    }

    static QString Club() { return Json::Write(TestServer::NewClub()); }

    static QString Number(int account, int code)
    {
        return Json::Write(QString("0912%1").arg(account * CodesEach + code, 7, 10, QChar('0')));
    }

    int Sent() { return Files::Read(OutboxPath(server)).count('\n'); }

    TestServer server;
    ServerProcess process{server.DataFolder()};
    ProxyProcess proxy;
    QUrl address;

private:
    int _requests = 0;
};

TEST_P(ClientQuotas, OneClientGetsThirtyCodesAndMakesAHundredAccountsAndAnotherStillGetsIn)
{
    const auto device = [](int account) { return "hostile-" + QString::number(account); };
    int accounts = 0;
    for (int account = 0; account < Accounts; ++account)
        accounts += SendHostile("RegisterTeamV2", Club(), device(account)).data == "Done";
    int codes = 0;
    ResponseStruct refusal;
    for (int account = 0; account < Accounts; ++account) {
        for (int code = 0; code < CodesEach; ++code) {
            const ResponseStruct reply = SendHostile("RequestToSendSMS", Number(account, code), device(account));
            codes += reply.data == Done;
            refusal = reply.IsFailure() ? reply : refusal;
        }
    }
    EXPECT_EQ(codes, MostCodes);
    EXPECT_EQ(Sent(), MostCodes);
    EXPECT_THAT(refusal.error.toStdString(), testing::HasSubstr(InAnHour));

    for (int account = Accounts; account < Registrations; ++account) {
        const ResponseStruct reply = SendHostile("RegisterTeamV2", Club(), device(account));
        accounts += reply.data == "Done";
        refusal = reply.IsFailure() ? reply : refusal;
    }
    EXPECT_EQ(accounts, MostAccounts);
    EXPECT_THAT(refusal.error.toStdString(), testing::HasSubstr(InAnHour));

    const RawHttp::Origin& honest = GetParam().honest;
    EXPECT_EQ(Send(honest, "RegisterTeamV2", Club(), "honest").data, "Done");
    EXPECT_EQ(Send(honest, "RequestToSendSMS", Json::Write(QString("09351234567")), "honest").data, Done);
    EXPECT_EQ(Sent(), MostCodes + 1);
}

INSTANTIATE_TEST_SUITE_P(, ClientQuotas, testing::ValuesIn(Routes),
                         [](const testing::TestParamInfo<Route>& route) { return route.param.name; });

} // namespace
