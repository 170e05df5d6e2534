#include "support/RawHttp.h"
#include "support/ServerProcess.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

constexpr auto Owner = "damaged-owner";
constexpr auto Neighbour = "neighbour";
constexpr auto Damaged =
    "اطلاعات این حساب کاربری خوانده نمی‌شود. لطفاً با پشتیبانی تماس بگیرید.";

/// A row as an import, an older version or a backup restored in part leaves it: the text that is stored.
struct Damage {
    const char* what;
    std::function<QString(GetUserAccountResponseV3)> text;
};

template <class Area>
Damage Without(const char* what, std::optional<Area> GetUserAccountResponseV3::* area)
{
    return {what, [area](GetUserAccountResponseV3 record) {
                record.*area = std::nullopt;
                return Json::Write(record);
            }};
}

const Damage Damages[] = {
    {"an empty record", [](auto) { return QString("{}"); }},
    {"a record that is no JSON", [](auto) { return QString("{\"user\":"); }},
    {"a record of another shape", [](auto) { return QString(R"({"res":"rich","squad":[1,2]})"); }},
    {"a list", [](auto) { return QString("[]"); }},
    Without("no gameplay area", &GetUserAccountResponseV3::gameplayData),
    Without("no wallet", &GetUserAccountResponseV3::res),
    Without("no header", &GetUserAccountResponseV3::user),
    Without("no squad", &GetUserAccountResponseV3::squad),
    Without("no staff", &GetUserAccountResponseV3::staff),
    Without("no career", &GetUserAccountResponseV3::careerStats),
};

/// Two players on one store, the first of whose rows is damaged, served by the real program.
class DamagedRecords : public testing::Test {
protected:
    DamagedRecords()
    {
        for (const char* device : {Owner, Neighbour}) {
            server.device = device;
            server.Register();
        }
        server.device = Owner;
        const Account owner = server.Stored();
        healthy = owner.Record();
        publicId = owner.publicId;
        process.Start();
    }

    void Store(const QString& text)
    {
        server.Transact([&](Call& call) {
            call.store.Execute("UPDATE accounts SET record = ? WHERE device_id = ?", text, QString(Owner));
        });
    }

    ResponseStruct Post(const QString& uri, const QString& data, const QString& device)
    {
        return RawHttp::Post(QUrl(process.Address()), RawHttp::Envelope(uri, data, device));
    }

    /// Whether the neighbour is still served in full.
    void ExpectNeighbourServed(const std::string& after)
    {
        const ResponseStruct account = Post("GetUserAccountV3", "", Neighbour);
        EXPECT_FALSE(account.IsFailure()) << after << ": " << account.error.toStdString();
        EXPECT_THAT(account.data.toStdString(), HasSubstr(Neighbour)) << after;
    }

    TestServer server;
    ServerProcess process{server.DataFolder()};
    GetUserAccountResponseV3 healthy;
    QString publicId;
};

TEST_F(DamagedRecords, RefuseOnlyTheirOwnersRequestsAndThoseThatReadThemAndSayWhichInTheLog)
{
    for (const auto& [what, text] : Damages) {
        Store(text(healthy));
        for (const QString& name : server.Core().RequestNames()) {
            const ResponseStruct reply = Post(name, "", Owner);
            ASSERT_NE(reply.code, RawHttp::Unanswered.code) << name.toStdString() << " ended the server on " << what;
            EXPECT_NE(reply.code, 500) << name.toStdString() << " on " << what;
        }
        EXPECT_EQ(Post("GetUserAccountV3", "", Owner).error, Damaged) << what;
        EXPECT_EQ(Post("RequestToViewUserAccount", Json::Write(publicId), Neighbour).error, Damaged) << what;
        ExpectNeighbourServed(what);
        EXPECT_THAT(process.Log().toStdString(), HasSubstr(publicId.toStdString())) << what;
    }

    Store(Json::Write(healthy));
    EXPECT_FALSE(Post("GetUserAccountV3", "", Owner).IsFailure()) << "a mended row is served again";
}

} // namespace
