/*
 * Checks that refused work leaves stored state alone, that oversized input is refused or cut
 * short, that broken content is reported by name, and that placeholders in JSON resolve against a
 * given moment. The tests of stored state change a TestServer through Edit, Transact or Send and
 * read it back in a separate step, so they judge what was kept and not just what was thrown. The
 * content test builds a Server directly on a temporary folder, and the placeholder test needs no
 * server.
 */
#include "engine/base/Files.h"
#include "engine/platform/Platform.h"
#include "server/Wallet.h"
#include "server/content/Period.h"
#include "support/TestServer.h"

#include <QDir>

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Notes {
    QString text;
};
BOOST_DESCRIBE_STRUCT(Notes, (), (text))

DateTime At(const char* iso)
{
    // The result is dereferenced unchecked, so the literal passed in must be a valid ISO time.
    return *DateTime::FromIso(iso);
}

TEST(Server, KeepsNothingOfWorkThatIsRefusedHalfway)
{
    TestServer server;
    server.Register();
    const int gems = server.Stored().res->gem;

    const auto overdraw = [&](Account& account) {
        // This charge empties the balance and goes through; the next one, for a single gem,
        // throws. Edit therefore fails after a real change to the account, which must not be kept.
        Wallet::Charge(account, ResourceType::Gem, gems);
        Wallet::Charge(account, ResourceType::Gem, 1);
    };
    EXPECT_THROW(server.Edit(overdraw), Refusal);
    EXPECT_EQ(server.Stored().res->gem, gems);
}

/// Whatever handler a grown record slips past, it is never stored.
TEST(Server, RefusesToStoreAnAccountOrADocumentOfMegabytes)
{
    TestServer server;
    server.Register();
    const QString huge(1 << 20, 'x');
    EXPECT_THROW(server.Edit([&](Account& account) { account.profile->nickname = huge; }), Refusal);
    EXPECT_THROW(server.Transact([&](Call& call) { call.Document<Notes>().text = huge; }), Refusal);

    EXPECT_NE(server.Stored().profile->nickname, huge);
    server.Transact([](Call& call) { EXPECT_EQ(call.Document<Notes>().text, ""); });
}

TEST(Server, TakesACappedReportFromADeviceWithoutAnAccount)
{
    TestServer server;
    EXPECT_FALSE(server.Send("SubmitLogs", QString(1'000'000, 'x')).IsFailure());
    server.Transact([](Call& call) { EXPECT_EQ(call.store.Value<int>("SELECT length(report) FROM logs"), 8000); });
}

TEST(Server, BrokenContentStopsTheStartAndIsNamed)
{
    const std::tuple<const char*, QByteArray> faults[] = {
        {"Regular", "[{"},
        {"Regular", R"([{"overall_bonus":"high"}])"},
        {"Legendary", R"("${nothing}")"},
    };
    for (const auto& [entry, text] : faults) {
        // A new folder for each fault keeps one broken file from causing the next case's error.
        const QTemporaryDir folder;
        for (const QString name : {"/config", "/keys.json", "/markets.json"}) {
            std::filesystem::copy((Platform::ContentFolder() + name).toStdString(),
                                  (folder.path() + name).toStdString(), std::filesystem::copy_options::recursive);
        }
        Files::Write(folder.filePath(QString("config/booster/%1.json").arg(entry)), text);

        EXPECT_THAT([&] { Server({folder.filePath("data"), folder.path(), "token", "address"}); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("booster"), HasSubstr(entry))));
    }
}

TEST(Placeholders, FollowThePersianCalendarFromMidnightInIran)
{
    // Saturday, 5 Dey 1405, half an hour into the day in Iran.
    const Placeholders placeholders{At("2026-12-25T21:00:00Z"), {{"server", "https://example.org"}}};
    const auto fill = [&](const QByteArray& json) { return placeholders.Fill(JsonValue::Parse(json)).ToText(); };

    // The moment is 00:30 on Saturday in Iran, which is 3:30 ahead of UTC. The week began at
    // 20:30Z on the 25th; less a day and plus two hours, that is 22:30Z on the 24th.
    EXPECT_EQ(fill(R"(["${date:week-1d+2h}","${date:month}","${date:nextseason}","${server}/a"])"),
              R"(["2026-12-24T22:30:00Z","2026-12-21T20:30:00Z","2027-03-20T20:30:00Z","https://example.org/a"])");
    EXPECT_EQ(fill(R"("${ticks:day}")"), QString::number(At("2026-12-25T20:30:00Z").ticks));

    const QByteArray rotation = R"({"$rotate":"week","of":[1,2]})";
    // At 20:00Z it is still 23:30 on Friday in Iran, so the rotation is in the week before.
    EXPECT_NE(fill(rotation),
              Placeholders{.now = At("2026-12-25T20:00:00Z")}.Fill(JsonValue::Parse(rotation)).ToText());
}

} // namespace
