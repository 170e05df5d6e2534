#include "core/config/GameValues.h"
#include "net/records/JobRequest.h"
#include "net/records/ViewUserAccountResponse.h"
#include "support/TestServer.h"

namespace {

TEST(ProfileHandlers, ARenameIsCheckedAndChargedOnce)
{
    TestServer server;
    server.Register();
    server.Edit([](Account& account) { account.res->gem = 9; });

    for (const JobRequest<QString>& bad :
         {JobRequest<QString>{5, "", "abc"}, {5, "", QString(41, 'a')}, {-5, "", "abcd"}})
        EXPECT_TRUE(server.Refuses("RequestToUpdateTeamName", bad)) << Json::Write(bad).toStdString();

    const JobRequest<QString> rename{5, "", "abc"};
    server.Send("RequestToUpdateNickname", rename);
    EXPECT_EQ(server.Ask<ResourceCollection>("RequestToUpdateNickname", rename).gem, 4);
    EXPECT_TRUE(server.Refuses("RequestToUpdateNickname", JobRequest<QString>{5, "", "too poor"}));
}

TEST(ProfileHandlers, AProfileHoldsNothingPrivateAndEachViewerTogglesOneLike)
{
    TestServer server;
    server.device = "private-device";
    server.Register();
    server.Edit([](Account& account) { account.profile->email = "private@example.org"; });
    const QString publicId = Json::Write(server.Stored().publicId);

    for (const QString viewer : {"one", "two"}) {
        server.device = viewer;
        server.Register();
        EXPECT_EQ(server.Ask<int>("RequestToSubmitLike", publicId), 1);
    }
    EXPECT_EQ(server.Ask<int>("RequestToSubmitLike", publicId), -1);

    const auto profile = server.Ask<ViewUserAccountResponse>("RequestToViewUserAccount", publicId);
    EXPECT_EQ(profile.likes, 1);
    EXPECT_FALSE(profile.isLiked);
    EXPECT_FALSE(Json::Write(profile).contains("private"));
    EXPECT_TRUE(server.Refuses("RequestToViewUserAccount", R"("private-device")"));

    // Nobody likes their own profile, whichever id it goes by.
    server.device = "private-device";
    EXPECT_TRUE(server.Refuses("RequestToSubmitLike", publicId));
    EXPECT_TRUE(server.Refuses("RequestToSubmitLike", R"("private-device")"));
}

TEST(ProfileHandlers, AnOpponentViewIsChargedOnceForAFixture)
{
    TestServer server;
    server.Register();
    const int gems = server.Stored().res->gem;

    for (const QString fixture : {"ab1", "ab1", "ac2"})
        server.Send("RequestToAnalyseMatch", std::tuple<QString, QString, QString>{fixture, "League", "Spain_Laliga"});

    EXPECT_EQ(server.Stored().res->gem, gems - 2 * GameValues::Get().analyseMatchCost);
    EXPECT_EQ(server.Stored().gameTimers->analysedMatch, "ac2");
}

} // namespace
