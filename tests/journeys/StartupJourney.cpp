/*
 * Starts the game under conditions that can go wrong and checks what the player sees, what both
 * sides hold and which requests were sent. Tests that need a working account use `server` and
 * `serverProcess`. Those that need an altered configuration point the game at a local FakeServer,
 * whose recorded requests show how far the start got. SeeHome is the common proof of success, so a
 * test that ends there has passed through loading the account.
 */
#include "core/Hooks.h"
#include "core/data/DataManager.h"
#include "core/data/SaveFile.h"
#include "engine/base/Files.h"
#include "support/FakeServer.h"
#include "support/Journey.h"

#include <QDeadlineTimer>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>

namespace {

using testing::ElementsAre;

class Startup : public Journey {
protected:
    /// Opens the game against a server whose configuration has been changed.
    void OpenWith(FakeServer& scripted, const std::function<void(GameConfig&)>& change)
    {
        // The change is made to this local configuration, and both answers are in place before
        // Open(), since the game asks for them as it starts.
        GameConfig config = server.Config();
        change(config);
        scripted.Answer("GetGameConfigV2", Json::Write(config));
        scripted.Answer("GetCurrentTime", Json::Write(server.Now()));
        Open();
    }

    void SeeHome()
    {
        // Waiting for the account first means that a missing loading overlay shows that loading
        // has ended, not that it has yet to begin.
        WaitUntil([] { return DataManager::IsDataReady; }, "the account");
        SeeNo("loading");
        See("to-Formation");
    }
};

TEST_F(Startup, WithoutAServerOneToastAndThePanelShowAndTryingAgainSucceeds)
{
    server.Register();
    serverProcess.Stop();
    QStringList toasts;
    // The callback writes to `toasts` by reference; declared before `listener`, the list is
    // destroyed after it.
    const auto listener = Hooks::OnErrorToast.Subscribe([&](const QString& text) { toasts << text; });

    Open();
    See("disconnected");
    Screenshot("connection-lost", 2.5);
    EXPECT_EQ(toasts, QStringList{"ارتباط با سرور برقرار نشد."});
    EXPECT_FALSE(Sees("loading") || Sees("busy"));

    serverProcess.Start();
    Tap("تلاش دوباره");
    SeeHome();
    EXPECT_FALSE(Sees("disconnected"));
}

TEST_F(Startup, ADamagedSaveFileStillLeadsHomeWithTheServersAccount)
{
    ExpectWarning("Error: ");
    ExpectWarning("The save file is ignored");
    // The server holds 77 gems and the saved file 1, so reading 77 after a start proves that the
    // balance came from the server.
    LaunchWithClub([](Account& account) { account.res->gem = 77; });
    DataManager::data->res.gem = 1;
    DataManager::Save(true);
    const QByteArray good = Files::Read(SaveFile::Path());

    // Three kinds of damage: four bytes overwritten in the middle, the last 21 bytes cut off, and
    // an empty file. The first works on a copy because replace() edits in place.
    for (const QByteArray& damaged :
         {QByteArray(good).replace(good.size() / 2, 4, "oops"), good.chopped(21), QByteArray()}) {
        Quit();
        Files::Write(SaveFile::Path(), damaged);
        Launch();
        SeeHome();
        EXPECT_EQ(DataManager::data->res.gem, 77);
    }
}

TEST_F(Startup, AnOldAccountIsRepairedOnBothSides)
{
    LaunchWithClub([](Account& account) {
        for (PlayerStruct& card : account.squad->players)
            card.uid = card.formationPosition = 0;
        account.packData->packs.clear();
        account.gameplayData->packChance->item.Add("gold", 2);
        account.gameplayData->packChance->max.Add("icons", 5);
        account.gameplayData->packChance->purchased.Add("gold", {"omid"});
    });
    SeeHome();

    const Account stored = server.Stored();
    EXPECT_TRUE(SameValue(stored.squad->players, Map(DataManager::data->squad.players, &Player::ToServer)));
    EXPECT_NE(stored.squad->players.back().uid, 0);
    EXPECT_EQ(stored.squad->players.back().formationPosition, 16);
    // The old records are merged by pack name: gold had 2 in `item` and a buyer in `purchased`,
    // icons had 5 in `max`, and a number that was absent becomes 0.
    EXPECT_TRUE(SameValue(stored.packData->packs, {{"gold", 2, 0, 0, {"omid"}}, {"icons", 0, 5, 0, {}}}));
    // The pack screen adds records of its own after these.
    auto held = DataManager::data->packData.packs;
    held.resize(stored.packData->packs.size());
    EXPECT_TRUE(SameValue(stored.packData->packs, held));
    EXPECT_FALSE(stored.gameplayData->packChance);
}

TEST_F(Startup, AnUnacceptedVersionAndMaintenanceEachStopBeforeTheAccount)
{
    // Maintenance is on in both rounds, so the outdated round also proves that the update panel
    // takes precedence.
    for (const bool isOutdated : {true, false}) {
        FakeServer scripted;
        OpenWith(scripted, [&](GameConfig& config) {
            config.markets.cafebazaar.mance = true;
            if (isOutdated)
                config.markets.cafebazaar.ver = {"99.0"};
        });
        const QString panel = isOutdated ? "update" : "maintenance";
        See(panel);
        Screenshot(panel, 3);

        EXPECT_NE(Sees("update"), Sees("maintenance"));
        EXPECT_THAT(Map(scripted.requests, &RequestStruct::uri), ElementsAre("GetGameConfigV2", "GetCurrentTime"));
        // `scripted` is destroyed at the end of this round, so the game that talks to it is closed
        // first.
        Quit();
    }
}

TEST_F(Startup, AConfigurationThatCannotBeReadIsReported)
{
    FakeServer scripted;
    OpenWith(scripted, [](GameConfig& config) { config.gameValues.data.clear(); });

    See("disconnected");
    EXPECT_THAT(Map(scripted.requests, &RequestStruct::uri),
                ElementsAre("GetGameConfigV2", "GetCurrentTime", "SubmitLogs"));
}

TEST_F(Startup, TheViewsOfAllScreensAreCompiledOnceHomeShowsAndKept)
{
    LaunchWithClub();
    QQuickItem* screens = Find("screens");
    QQmlEngine* engine = qmlEngine(screens);
    // The length is compared too, because every() is true for an empty array and would pass before
    // any view was compiled.
    QQmlExpression allReady(qmlContext(screens), screens,
                            "compiled.length === Object.keys(Routes.table).length"
                            " && Array.from(compiled).every(view => view.status === Component.Ready)");
    // Running out of time fails nothing here; the loop just ends, and the check after the visits
    // reports it.
    QDeadlineTimer deadline(10'000);
    while (!allReady.evaluate().toBool() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    // Left to the collector, they went, and every screen compiled its view again when it first opened.
    for (const char* way : {"to-Pack", "to-Standing", "to-Club"}) {
        Tap(way);
        engine->collectGarbage();
        PressBack();
    }
    EXPECT_TRUE(allReady.evaluate().toBool());
    EXPECT_FALSE(screens->property("compiling").toBool());
}

} // namespace
