/*
 * Checks how an account's reply becomes the game's data, and which events and uploads that sets
 * off. The fixture takes a genuine reply from a registered test account and records the names of
 * the events it hears in order. Each test damages or ages part of that reply, loads it, and
 * compares the recorded events and the requests sent to the fake server. The account data, the
 * ready flag and the save file are shared state, so the fixture deletes the save file before a
 * test begins.
 */
#include "core/TestCards.h"
#include "core/data/DataManager.h"
#include "core/data/DataManager_AnalyzedMatches.h"
#include "core/data/SaveFile.h"
#include "engine/base/Files.h"
#include "engine/codec/Rijndael.h"
#include "net/NetTest.h"
#include "net/requests/GetUserAccount.h"
#include "net/requests/RegisterTeam.h"
#include "support/TestServer.h"

#include <QFile>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Loads variations of a real account's reply.
class AccountLoading : public NetTest {
protected:
    AccountLoading()
    {
        // The test server is needed just long enough to register an account and copy what it
        // stored.
        TestServer real;
        real.Register();
        reply = real.Stored();

        scene.Add<DataManager>();
        // A load takes some areas from this file, so one left by an earlier test would leak into
        // the next.
        QFile::remove(SaveFile::Path());
        Note(DataManager::OnCreateTeam, "set-up");
        Note(DataManager::OnDataReady, "ready");
        Note(DataManager::OnReciveSquad, "squad");
        Note(DataManager::OnOpenHome, "home");
        Note(DataManager::OnAccountLoaded, "loaded");
        Note(DataManager::OnError, "error");
        Note(GetUserAccount::OnResponseFailed, "failed");
    }

    template <class... Args>
    void Note(Event<Args...>& event, const char* name)
    {
        _subscriptions.push_back(event.Subscribe([this, name](Args...) { heard.emplace_back(name); }));
    }

    DataStruct& Load()
    {
        // Forgets the events of earlier loads, so heard describes the latest one. The server's
        // list of requests is not cleared.
        heard.clear();
        Frames::Await(DataManager::Load(reply));
        return *DataManager::data;
    }

    GetUserAccountResponseV3 reply;
    std::vector<std::string> heard;

private:
    std::vector<Subscription> _subscriptions;
};

TEST_F(AccountLoading, KeepsTheDevicesOwnAreasAndTakesTheRestFromTheServer)
{
    // This gem count exists in memory alone, and the second load must replace it with the
    // server's.
    Load().res.gem = 1;
    EXPECT_THAT(heard, ElementsAre("ready", "squad", "home", "loaded"));
    EXPECT_THAT(Map(server.requests, &RequestStruct::uri), ElementsAre("RequestToUpdateUserLastLogin"));

    DataManager::Save(false);
    // Neither Save(false) nor a timer for an unknown match may write the file.
    DataManager_AnalyzedMatches::SetTimer("unknown", 5);
    EXPECT_FALSE(QFile::exists(SaveFile::Path()));

    DataManager_AnalyzedMatches::Create("derby", {.sugForm = "چهار سه سه"});
    DataManager_AnalyzedMatches::SetTimer("derby", 5);
    // The file is encrypted, so the match's name cannot be read in it. That it was stored shows
    // after the next load.
    EXPECT_FALSE(Files::Read(SaveFile::Path()).contains("derby"));

    EXPECT_EQ(Load().res.gem, reply.res->gem);
    ASSERT_TRUE(DataManager_AnalyzedMatches::GetAnalyze("derby"));
    EXPECT_EQ(DataManager_AnalyzedMatches::GetAnalyze("derby")->sugForm, "چهار سه سه");
    EXPECT_EQ(DataManager_AnalyzedMatches::GetAnalyze("derby")->timer, 5);
}

TEST_F(AccountLoading, ASaveThatDeciphersToNonsenseIsIgnored)
{
    // The right key is used, so deciphering succeeds and it is the parsing that fails.
    Files::Write(SaveFile::Path(), Rijndael::Encrypt("{not JSON", GameValues::Get().dataKey));
    Load();
    EXPECT_TRUE(DataManager::IsDataReady);
}

TEST_F(AccountLoading, AMissingAreaIsReportedWithItsStage)
{
    reply.stadium.reset();
    // Awaited directly because the fixture's Load would go on to dereference the account data,
    // which a failed load may not provide.
    Frames::Await(DataManager::Load(reply));

    EXPECT_THAT(heard, ElementsAre("error"));
    EXPECT_THAT(server.Payloads("SubmitLogs").join("").toStdString(), HasSubstr("\nLoad Stage: 19\n"));
    EXPECT_FALSE(DataManager::IsDataReady);
}

TEST_F(AccountLoading, OnlyAnUnreadableReplyIsReported)
{
    // "null" is valid JSON without an account: the request fails but sends no log. "<html>" cannot
    // be parsed and sends one.
    for (const auto& [data, reports] : {std::pair{"null", 0}, {"<html>", 1}}) {
        server.Answer("GetUserAccountV3", data);
        Frames::Await(GetUserAccount::TryToGetUserAccount());
        EXPECT_EQ(server.Payloads("SubmitLogs").size(), reports);
    }
    EXPECT_THAT(heard, ElementsAre("failed", "failed"));
}

TEST_F(AccountLoading, AHalfStoredClubStillStarts)
{
    // Without a team the squad is still loaded, but the player is sent to set up a club instead of
    // home. An empty list of players, by contrast, does not stop the way home.
    const auto team = std::exchange(reply.team, {});
    EXPECT_EQ(Load().squad.players.at(0)->uid, reply.squad->players.at(0).uid);
    EXPECT_THAT(heard, ElementsAre("set-up"));

    reply.team = team;
    reply.squad->players.clear();
    Load();
    EXPECT_THAT(heard, ElementsAre("ready", "squad", "home", "loaded"));
}

TEST_F(AccountLoading, ADatabaseTooSmallForANewSquadFailsTheLoadAndIsReported)
{
    // Two cards cannot fill the new squad that a reply without one calls for.
    UseCards({TestCard("keeper", "GK", 60), TestCard("back", "CB", 60)});
    reply.squad.reset();
    Frames::Await(DataManager::Load(reply));

    EXPECT_THAT(heard, ElementsAre("error"));
    EXPECT_THAT(server.Payloads("SubmitLogs").join("").toStdString(), HasSubstr("\nLoad Stage: 4\n"));
}

TEST_F(AccountLoading, RefusedMigrationsLoseNothingAndStillReachHome)
{
    // A card with uid 0 and the old pack chances each call for a migration, and the server refuses
    // both.
    reply.squad->players[0].uid = 0;
    reply.gameplayData->packChance->item.Add("gold", 2);
    server.Script("RequestToUpdatePlayers", {FakeServer::Refusal("نه")});
    server.Script("RequestToUpdatePackChance", {FakeServer::Refusal("نه")});

    EXPECT_TRUE(Load().userGameplayData.packChance);
    // While the pack chances are refused, they stay in the account and no gameplay data is
    // uploaded over them.
    EXPECT_EQ(server.Payloads("UpdateGameplayData").size(), 0);
    EXPECT_THAT(heard, ElementsAre("error", "ready", "squad", "home", "loaded"));
}

TEST_F(AccountLoading, OldTitlesBecomeACareerThatIsUploadedOnce)
{
    reply.gameplayData->gameplay.totalTrophy.Add("offlineLeague", {.Spain_Laliga = 2});
    // The first load turns the titles into a career and uploads it. With that career in the reply,
    // the second load must not upload again, though the old titles are still there.
    reply.careerStats = Load().careerStats;
    Load();

    const QStringList uploads = server.Payloads("RequestToUpdatePlayerDataAfterEndMatchV6");
    ASSERT_EQ(uploads.size(), 1);
    EXPECT_TRUE(uploads[0].contains("Spain_Laliga"));
}

TEST_F(AccountLoading, ANewClubRegistersOnceAndMayTryAgainAfterAFailure)
{
    reply.squad.reset();
    EXPECT_EQ(Load().squad.players.size(), 17u);
    auto& registration = scene.Add<RegisterTeam>();
    // The reply is compared with its case: "done" counts as a failure, "Done" as success.
    server.Script("RegisterTeamV2", {FakeServer::Data("done"), FakeServer::Data("Done")});

    Frames::Await(registration.TryToRegisterTeam());
    EXPECT_EQ(TakeErrors(), QStringList{NoData});

    // The second call starts while the first is still waiting, and the last one comes after
    // success. Neither may send anything, which leaves two requests: the failed one and the
    // accepted one.
    auto first = registration.TryToRegisterTeam();
    Frames::Await(registration.TryToRegisterTeam());
    Frames::Await(std::move(first));
    Frames::Await(registration.TryToRegisterTeam());
    EXPECT_EQ(server.Payloads("RegisterTeamV2").size(), 2);
    EXPECT_EQ(server.Payloads("RequestToUpdatePlayerFormationOverall").size(), 1);
}

} // namespace
