/*
 * Tests which address a request is counted under, and the quotas of verification codes and
 * registrations that rest on it. The first two tests call the address functions directly. The
 * others start a server process on the test server's data folder, with or without a proxy in
 * front, post requests over HTTP and read the codes from the outbox file. They run once for each
 * entry of Routes, since both routes must lead to the same counts. RaisedQuotas changes the
 * settings before the process starts, so that the limits for a prefix and for the whole server can
 * be reached.
 */
#include "server/ClientAddress.h"
#include "net/records/CodeProof.h"
#include "support/Outbox.h"
#include "support/ProxyProcess.h"
#include "support/RawHttp.h"
#include "support/ServerProcess.h"

namespace {

TEST(ClientAddress, IsTheLastForwardedEntryOrElseTheConnection)
{
    // Spaces around the entries are dropped and the last entry counts. When that one is no
    // address, the entry before it is not tried, and the connection's address counts instead. An
    // IPv4 address mapped into IPv6 counts as the IPv4 one. An IPv6 address counts as its /64, so
    // the last two cases are one client.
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

TEST(ClientAddress, AnIPv6NetworkBelongsToItsSiteAndAnIPv4AddressToItself)
{
    // The first three groups name the site, so its networks 2 and ffff share one prefix. An IPv4
    // address comes back unchanged.
    EXPECT_EQ(ClientAddress::PrefixOf("2001:db8:1:2::/64"), "2001:db8:1::/48");
    EXPECT_EQ(ClientAddress::PrefixOf("2001:db8:1:ffff::/64"), "2001:db8:1::/48");
    EXPECT_EQ(ClientAddress::PrefixOf("198.51.100.7"), "198.51.100.7");
}

/// How one client reaches the server, and how an honest player does from elsewhere. The client claims another address
/// in each request, in front of what the proxy adds.
struct Route {
    const char* name;
    bool isThroughProxy;
    RawHttp::Origin hostile;
    RawHttp::Origin honest;

    // GoogleTest finds this by argument-dependent lookup and prints the name in place of the
    // object's bytes.
    friend void PrintTo(const Route& route, std::ostream* out) { *out << route.name; }
};

// Straight, the hostile client ends its header with a fixed address, and the honest one sends no
// header and counts as the connection. Through the proxy, the two are told apart by their loopback
// addresses.
const Route Routes[] = {
    {"Straight", false, {.forwardedFor = "203.0.113.7"}, {}},
    {"ThroughTheProxy", true, {.local = "127.0.0.2"}, {.local = "127.0.0.3"}},
};

// Fifteen accounts with five codes each make 75 requests, well above the 30 that one client may
// have sent, and no device asks more than five times.
constexpr int Accounts = 15;
constexpr int CodesEach = 5;
constexpr int Registrations = 150;
constexpr int MostCodes = 30;
constexpr int MostAccounts = 100;
/// The quotas are full at once, so the first of their events leaves them an hour later.
constexpr auto InAnHour = "لطفاً ۱ ساعت دیگر دوباره تلاش کنید.";
constexpr auto AskBySms = "RequestToRecoveryAccountAndSendSMS";
constexpr auto RecoverBySms = "RequestToRecoveryAccountByVerifyPhoneNumber";
// Begins with 0935, while Number makes numbers that begin with 0912, so the owner's number is not
// among those the other requests use up.
const QString OwnersNumber = "09351234567";

class ClientQuotas : public testing::TestWithParam<Route> {
protected:
    void SetUp() override
    {
        process.Start();
        address = QUrl(process.Address());
        // The proxy is given the server's address, so the server has to be started first.
        if (GetParam().isThroughProxy) {
            proxy.Start(process.Address(), ProxyProcess::Clients::Claimed);
            address = QUrl(proxy.Address());
        }
    }

    /// A client at that address of another network, however the route reaches the server.
    static RawHttp::Origin At(const QByteArray& client)
    {
        return GetParam().isThroughProxy ? RawHttp::Origin{.client = client} : RawHttp::Origin{.forwardedFor = client};
    }

    static QString Proof(const QString& number, const QString& code)
    {
        return Json::Write(CodeProof{.value = {number, code}});
    }

    ResponseStruct Send(const RawHttp::Origin& origin, const QString& uri, const QString& data, const QString& device)
    {
        const ResponseStruct reply = RawHttp::Post(address, RawHttp::Envelope(uri, data, device), origin);
        // A lost reply fails the test here. Otherwise the callers' counts would take it for a
        // refusal.
        EXPECT_NE(reply.code, RawHttp::Unanswered.code) << uri.toStdString();
        return reply;
    }

    /// From the hostile client, which claims a new address each time.
    ResponseStruct SendHostile(const QString& uri, const QString& data, const QString& device)
    {
        RawHttp::Origin origin = GetParam().hostile;
        // The last part of the claimed address runs from 1 to 249 and then 0. It stands in front
        // of the client's own entry, so a server that counted by the first entry would see a new
        // client each time, and the quota would not fill.
        const QByteArray claimed = "198.51.100." + QByteArray::number(++_requests % 250);
        origin.forwardedFor = origin.forwardedFor.isNull() ? claimed : claimed + ", " + origin.forwardedFor;
        return Send(origin, uri, data, device);
    }

    static QString Club() { return Json::Write(TestServer::NewClub()); }

    static QString Number(int account, int code)
    {
        // Pads the running number to seven digits: account 2 and code 3 give 13, and so
        // 09120000013. As long as code stays below CodesEach, two different pairs give two
        // different numbers.
        return Json::Write(QString("0912%1").arg(account * CodesEach + code, 7, 10, QChar('0')));
    }

    // The outbox has one line for each message, so this checks the replies against what was really
    // sent.
    int Sent() { return Files::Read(OutboxPath(server)).count('\n'); }

    // Must stay above the process, which is built from its data folder and is destroyed before it.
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
    // The first 30 of these 75 requests are sent. The variable refusal ends as the last failed
    // reply, whose text is then checked.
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

    // The 15 accounts made above count too, so 85 of these 135 attempts succeed and bring the sum
    // to a hundred.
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

TEST_P(ClientQuotas, AStrangerUsesUpOnlyHisShareOfANumbersCodesAndItsOwnerStillGetsHis)
{
    const RawHttp::Origin& home = GetParam().honest;
    const QString number = Json::Write(OwnersNumber);
    ASSERT_EQ(Send(home, "RegisterTeamV2", Club(), "owner").data, "Done");
    ASSERT_EQ(Send(home, "RequestToSendSMS", number, "owner").data, Done);
    ASSERT_EQ(Send(home, "RequestToVerifyPhoneNumber", Proof(OwnersNumber, LastCode(server)), "owner").data, Done);

    int sent = 0;
    ResponseStruct refusal;
    // Ten devices ask once each, so no device reaches a limit of its own. The three that pass are
    // one client's share for one number.
    for (int device = 0; device < CodesEach * 2; ++device) {
        const ResponseStruct reply = SendHostile(AskBySms, number, "stranger-" + QString::number(device));
        sent += reply.data == Done;
        refusal = reply.IsFailure() ? reply : refusal;
    }
    EXPECT_EQ(sent, 3);
    EXPECT_THAT(refusal.error.toStdString(), testing::HasSubstr(InAnHour));

    EXPECT_EQ(Send(home, AskBySms, number, "owner").data, Done) << "his own device";
    EXPECT_EQ(Send(home, RecoverBySms, Proof(OwnersNumber, LastCode(server)), "owner").data, Done);
    // Neither the hostile client's address nor the home one, so the new phone asks from a network
    // that has used nothing of its share.
    const RawHttp::Origin away = At("192.0.2.44");
    EXPECT_EQ(Send(away, AskBySms, number, "new-phone").data, Done) << "a new phone on another network";
    EXPECT_EQ(Send(away, RecoverBySms, Proof(OwnersNumber, LastCode(server)), "new-phone").data, Done);
    const auto account = Json::Read<GetUserAccountResponseV3>(Send(away, "GetUserAccountV3", "", "new-phone").data);
    EXPECT_EQ(account.profile->phoneNumber, OwnersNumber);
}

TEST_P(ClientQuotas, AnEarlierCodeIsAcceptedOnceAndEndsTheOthers)
{
    const RawHttp::Origin& home = GetParam().honest;
    ASSERT_EQ(Send(home, "RegisterTeamV2", Club(), "player").data, "Done");
    QStringList codes;
    for (int code = 0; code < 3; ++code) {
        ASSERT_EQ(Send(home, "RequestToSendSMS", Json::Write(OwnersNumber), "player").data, Done);
        // Read after each request, because the next message takes its place as the last code.
        codes << LastCode(server);
    }
    const auto verifies = [&](const QString& code) {
        return Send(home, "RequestToVerifyPhoneNumber", Proof(OwnersNumber, code), "player").data == Done;
    };
    // The accepted code may be repeated from the same device, so a player whose reply was lost is
    // not told that he failed. The third code was not used, and is refused because another of the
    // three was accepted.
    EXPECT_FALSE(verifies("000000"));
    EXPECT_TRUE(verifies(codes[0])) << "the earliest, which arrived last";
    EXPECT_TRUE(verifies(codes[0])) << "the repeat after a lost reply";
    EXPECT_FALSE(verifies(codes[2])) << "ended by the first";
}

TEST_P(ClientQuotas, ASiteAsksAsOneAndTheOwnersNewPhoneAtHomeStillGetsHisCode)
{
    constexpr int Networks = 4;
    constexpr int DevicesEach = 3;
    const RawHttp::Origin home = At("192.0.2.60");
    const QString number = Json::Write(OwnersNumber);
    // Messages are slow, so the player asked three times before the number was his.
    ASSERT_EQ(Send(home, "RegisterTeamV2", Club(), "owner").data, "Done");
    // As many codes as a stranger's whole share for a number. If they counted in that share, the
    // new phone at the end of the test, on this same network, would be refused.
    for (int code = 0; code < 3; ++code)
        ASSERT_EQ(Send(home, "RequestToSendSMS", number, "owner").data, Done);
    ASSERT_EQ(Send(home, "RequestToVerifyPhoneNumber", Proof(OwnersNumber, LastCode(server)), "owner").data, Done);

    int sent = 0;
    for (int network = 0; network < Networks; ++network) {
        for (int device = 0; device < DevicesEach; ++device) {
            // Twelve requests come from four /64 networks of one /48. Each /64 asks just three
            // times, so a share kept for each /64 would not be exceeded by any of them.
            const RawHttp::Origin site =
                At("2001:db8:77:" + QByteArray::number(network) + "::" + QByteArray::number(device + 1));
            sent += Send(site, AskBySms, number, QString("site-%1-%2").arg(network).arg(device)).data == Done;
        }
    }
    EXPECT_EQ(sent, 3) << "one /48 is one asker";

    // His phone is lost, and a new one asks from home.
    EXPECT_EQ(Send(home, AskBySms, number, "new-phone").data, Done);
    EXPECT_EQ(Send(home, RecoverBySms, Proof(OwnersNumber, LastCode(server)), "new-phone").data, Done);
}

INSTANTIATE_TEST_SUITE_P(, ClientQuotas, testing::ValuesIn(Routes),
                         [](const testing::TestParamInfo<Route>& route) { return route.param.name; });

constexpr int RaisedForEachAddress = 40;
constexpr int ForEachPrefix = 100;
constexpr int Budget = 160;
/// A tenth of the budget, which only holders on their own devices may draw.
constexpr int Reserved = 16;

/// An address's quota raised above its default, and a budget small enough to spend.
class RaisedQuotas : public ClientQuotas {
protected:
    // The settings are written first, since the base method starts the process.
    void SetUp() override
    {
        process.SetSetting("codes_for_each_address", QString::number(RaisedForEachAddress));
        process.SetSetting("codes_for_each_prefix", QString::number(ForEachPrefix));
        process.SetSetting("codes_each_hour", QString::number(Budget));
        ClientQuotas::SetUp();
    }

    /// Codes asked from that origin, each for a number of its own, by accounts that register elsewhere and ask for as
    /// many as a device may: how many were sent, and the last refusal.
    std::pair<int, QString> AskFor(const RawHttp::Origin& origin, int count)
    {
        std::pair<int, QString> result;
        // The counter _asked runs on from call to call, so numbers and accounts are not used
        // twice. At 7, for example, the device is asker-1, registered at 5, and the number is
        // 09120000035. Registering from the honest origin keeps the new accounts out of the tested
        // origin's counts.
        for (int code = 0; code < count; ++code, ++_asked) {
            const QString device = "asker-" + QString::number(_asked / CodesEach);
            if (_asked % CodesEach == 0)
                EXPECT_EQ(Send(GetParam().honest, "RegisterTeamV2", Club(), device).data, "Done");
            const ResponseStruct reply = Send(origin, "RequestToSendSMS", Number(_asked, 0), device);
            result.first += reply.data == Done;
            result.second = reply.IsFailure() ? reply.error : result.second;
        }
        return result;
    }

private:
    int _asked = 0;
};

TEST_P(RaisedQuotas, AWideNetworkIsStoppedByItsPrefixAndEveryStrangerByTheBudgetAndAHolderOnHisOwnDeviceIsNot)
{
    const RawHttp::Origin home = At("192.0.2.60");
    const QString number = Json::Write(OwnersNumber);
    ASSERT_EQ(Send(home, "RegisterTeamV2", Club(), "owner").data, "Done");
    ASSERT_EQ(Send(home, "RequestToSendSMS", number, "owner").data, Done);
    ASSERT_EQ(Send(home, "RequestToVerifyPhoneNumber", Proof(OwnersNumber, LastCode(server)), "owner").data, Done);
    // Five more than the raised quota: 40 pass, where the default would stop at 30.
    EXPECT_EQ(AskFor(At("198.51.100.40"), RaisedForEachAddress + 5).first, RaisedForEachAddress);

    constexpr int Networks = 15;
    constexpr int CodesForEachNetwork = 10;
    int fromPrefix = 0;
    QString refusal;
    // Each network asks ten times, well below the 40 for an address, so it is their common /48
    // that stops the 150 requests at 100.
    for (int network = 0; network < Networks; ++network) {
        const auto [sent, refused] =
            AskFor(At("2001:db8:48:" + QByteArray::number(network, 16) + "::1"), CodesForEachNetwork);
        fromPrefix += sent;
        refusal = refused.isEmpty() ? refusal : refused;
    }
    EXPECT_EQ(fromPrefix, ForEachPrefix);
    EXPECT_THAT(refusal.toStdString(), testing::HasSubstr("از این شبکه"));

    const auto [sent, spent] = AskFor(At("2001:db8:49::7"), CodesForEachNetwork);
    // The budget of 160 less the reserved 16 leaves 144. The owner's first code, sent before the
    // number was his, took 1, the single address 40 and the prefix 100, so 3 of these ten pass.
    EXPECT_EQ(sent, Budget - Reserved - 1 - RaisedForEachAddress - ForEachPrefix);
    const std::string budgetSpent = "ارسال کد تایید در این ساعت به سقف خود رسیده است. " + std::string(InAnHour);
    EXPECT_EQ(spent.toStdString(), budgetSpent);
    EXPECT_EQ(AskFor(At("192.0.2.1"), 1).second.toStdString(), budgetSpent) << "an honest player elsewhere";
    EXPECT_EQ(Send(At("192.0.2.44"), AskBySms, number, "new-phone").error.toStdString(), budgetSpent)
        << "the holder on a new phone";
    // Drawn from the reserve, which makes 145 messages in the outbox.
    EXPECT_EQ(Send(home, AskBySms, number, "owner").data, Done) << "the holder on his own device";
    EXPECT_EQ(Sent(), Budget - Reserved + 1);
    EXPECT_THAT(process.Log().toStdString(),
                testing::HasSubstr("The 144 verification codes of the hour that strangers may be sent are sent"));
}

INSTANTIATE_TEST_SUITE_P(, RaisedQuotas, testing::ValuesIn(Routes),
                         [](const testing::TestParamInfo<Route>& route) { return route.param.name; });

} // namespace
