#include "engine/reflect/EnumParser.h"
#include "support/TestServer.h"

#include <limits>

namespace {

/// Payloads that are not the record of any request: missing, mistyped, negative, huge and nested beyond reason.
const std::pair<const char*, QString> Garbage[] = {
    {"null", "null"},
    {"broken JSON", "{\"value\":"},
    {"a negative number", "-1"},
    {"a huge number", "99999999999999999999999999"},
    {"a text", "\"RequestToBuyResources\""},
    {"a list of nonsense", R"([null,-1,1e308,"<color=red>",{"value":-5}])"},
    {"a deep nest", QString("[").repeated(5000) + QString("]").repeated(5000)},
};

/// Record-shaped payloads, whose members carry mistyped, negative and huge values, and another account's ids.
QStringList Records(const QString& foreignDevice)
{
    return {
        R"({"value":"x","price":"free","id":[1],"uid":{},"priceType":7,"count":"9","Item1":[],"Item2":{}})",
        R"({"value":-5,"price":-1000,"id":-1,"uid":-1,"count":-9,"amount":-100,"Item1":-1,"Item2":-1,"Item3":-1})",
        R"({"value":9223372036854775807,"price":1e300,"count":2147483648,"amount":1e20,"Item1":1e308})",
        QString(R"({"deviceId":"%1","userId":"%1","value":"%1","id":"%1","Item1":"%1","Item2":"%1"})")
            .arg(foreignDevice),
    };
}

/// A report is whatever text the device sends, which the server keeps as text.
const QString Report = "SubmitLogs";

constexpr int RefusedCode = ResponseStruct::RefusedCode;
constexpr int FailedCode = 500;

class HostileRequests : public testing::Test {
protected:
    HostileRequests()
    {
        server.device = "victim";
        server.Register();
        server.device = "intruder";
        server.Register();
    }

    QString Stored(const QString& device)
    {
        server.device = device;
        return Json::Write(server.Stored().Record());
    }

    /// Sends as the intruder, and checks what every reply to such a payload must hold.
    ResponseStruct Send(const QString& name, const QString& payload)
    {
        const QString before = Stored("intruder");
        const ResponseStruct reply = server.Send(name, payload);
        const std::string what = name.toStdString() + " with " + payload.left(60).toStdString();
        EXPECT_NE(reply.code, FailedCode) << what << ": " << reply.error.toStdString();
        if (reply.code == RefusedCode)
            EXPECT_EQ(Stored("intruder"), before) << what << " was refused but changed the account";
        return reply;
    }

    /// Whether the request reads its payload: one that does not takes nothing as well as anything.
    bool ReadsPayload(const QString& name)
    {
        server.device = "probe-" + name;
        server.Register();
        const bool refusesNothing = server.Send(name, "").code == RefusedCode;
        server.device = "intruder";
        return refusesNothing;
    }

    TestServer server;
};

TEST_F(HostileRequests, AreRefusedWithoutAFaultAndChangeNothing)
{
    for (const QString& name : server.Core().RequestNames()) {
        const bool readsPayload = ReadsPayload(name);
        for (const auto& [what, payload] : Garbage) {
            const ResponseStruct reply = Send(name, payload);
            if (readsPayload && name != Report)
                EXPECT_EQ(reply.code, RefusedCode) << name.toStdString() << " accepted " << what;
        }
    }
}

TEST_F(HostileRequests, NeitherOverdrawAWalletNorReachAnotherAccount)
{
    const QString victim = Stored("victim");
    for (const QString& name : server.Core().RequestNames()) {
        for (const QString& payload : Records("victim"))
            Send(name, payload);
    }

    EXPECT_EQ(Stored("victim"), victim);
    server.device = "intruder";
    const ResourceCollection wallet = *server.Stored().res;
    for (const ResourceType type : EnumValues<ResourceType>()) {
        EXPECT_GE(wallet[type], 0) << EnumName(type).toStdString();
        EXPECT_LT(wallet[type], std::numeric_limits<int>::max()) << EnumName(type).toStdString();
    }
}

} // namespace
