/*
 * Sends account requests to a test server and checks what ends up in the stored account. Send
 * gives the raw reply with its code, data or error, Ask reads the reply as a type, and Refuses
 * expects a rejection. Edit changes the stored account directly to set up a case, and Stored or
 * Fetch reads it back. Many checks look past the reply, because the server may answer "done" and
 * still ignore part of an upload.
 */
#include "core/players/InitialePlayer.h"
#include "core/players/PlayersHolder.h"
#include "core/util/Utilities.h"
#include "net/records/JobRequest.h"
#include "support/TestServer.h"

namespace {

using Record = GetUserAccountResponseV3;

class AccountHandlers : public testing::Test {
protected:
    // A registration the server accepts as it stands. Tests change one part at a time, so a
    // different outcome can be put down to that part. The formation is drawn at random, so two
    // calls need not give the same cards.
    static Record Club()
    {
        return {.profile = UserProfileCollection("", {.nickname = "سارا"}),
                .team = TeamCollection{.teamUniqId = "Arsenal", .teamName = "شاهین"},
                .squad = SquadCollection{.players = Map(InitialePlayer::GetRandomFormation(), &Player::ToServer)}};
    }

    Record Fetch() { return server.Ask<Record>("GetUserAccountV3"); }

    // Built anew for each test, so accounts, clock and address start over.
    TestServer server;
};

TEST_F(AccountHandlers, RegistrationTakesOnlyTheUsersChoicesAndARepeatOverwritesNothing)
{
    const Record newcomer = Fetch();
    // An account can be fetched before registration, but it has neither team nor squad yet.
    EXPECT_FALSE(newcomer.user->isInitialized || newcomer.squad || newcomer.team);

    Record club = Club();
    // None of these values is the user's to choose. The request still succeeds, and the checks
    // below show that each was dropped.
    club.res = ResourceCollection{.gem = 1'000'000};
    club.profile->phoneNumber = "09120000000";
    club.squad->maxPlayer = 500;
    club.squad->players[0].xp = 9999;
    club.squad->players[0].boosters = {"stolen"};
    EXPECT_EQ(server.Send("RegisterTeamV2", club).data, "Done");
    // A repeat gets the same answer as the first, so a client that lost the reply can send again.
    // The stored cards must still be those of the first request.
    EXPECT_EQ(server.Send("RegisterTeamV2", Club()).data, "Done");

    const Record account = Fetch();
    // The balance equals the one from before registration, so the million gems had no effect.
    EXPECT_TRUE(SameValue(account.res, newcomer.res));
    EXPECT_EQ(account.profile->nickname, "سارا");
    EXPECT_EQ(account.profile->phoneNumber, "");
    EXPECT_EQ(account.squad->maxPlayer, 33);
    EXPECT_EQ(Map(account.squad->players, &PlayerStruct::uid), Map(club.squad->players, &PlayerStruct::uid));
    EXPECT_EQ(account.squad->players[0].xp, 0);
    EXPECT_FALSE(Contains(account.squad->players[0].boosters, "stolen"));
    EXPECT_LT(account.dailyReward->time, server.Now().ticks);
    EXPECT_FALSE(account.invite->inviteCode.isEmpty());
}

TEST_F(AccountHandlers, RegistrationRefusesWhatTheGameNeverSends)
{
    // Real cards from the player data, so that the refusal is about their type and not about an
    // unknown id. The faults below refer to both strings by reference.
    const QString epic = PlayersHolder::GetRandomPlayers(1, {.playerType = PlayerType::Epic}).at(0)->id;
    const PlayerQuery premiumBacks{.playerType = PlayerType::Premium, .pos = PlayerPositions::CB, .forcePos = true};
    const QString premiumBack = PlayersHolder::GetRandomPlayers(1, premiumBacks).at(0)->id;
    // Each entry spoils one thing in an otherwise valid club. A full squad has seventeen cards, so
    // removing one leaves sixteen.
    const std::pair<const char*, std::function<void(Record&)>> faults[] = {
        {"a short nickname", [](Record& club) { club.profile->nickname = "او"; }},
        {"a long club name", [](Record& club) { club.team->teamName = QString(500, 'x'); }},
        {"a nation", [](Record& club) { club.team->teamUniqId = "iran"; }},
        {"no club", [](Record& club) { club.team.reset(); }},
        {"sixteen cards", [](Record& club) { club.squad->players.pop_back(); }},
        {"an epic card", [&](Record& club) { club.squad->players[3].id = epic; }},
        {"an unknown card", [](Record& club) { club.squad->players[3].id = "nobody"; }},
        {"a trained card", [](Record& club) { club.squad->players[3].level = 1; }},
        {"no uid", [](Record& club) { club.squad->players[3].uid = 0; }},
        {"a shared uid", [](Record& club) { club.squad->players[3].uid = club.squad->players[4].uid; }},
        {"a shared place", [](Record& club) { club.squad->players[3].formationPosition = 0; }},
        {"a striker in goal",
         [](Record& club) {
             // Swapping the two places keeps all places different, so only the rule about who may
             // play where can refuse this.
             std::swap(club.squad->players.front().formationPosition, club.squad->players.back().formationPosition);
         }},
        {"a premium centre-back", [&](Record& club) { club.squad->players[2].id = premiumBack; }},
        {"a striker twice", [](Record& club) { club.squad->players[15].id = club.squad->players[16].id; }},
        {"a wild overall", [](Record& club) { club.squad->formationOverall = 9000; }},
    };
    for (const auto& [what, spoil] : faults) {
        Record club = Club();
        spoil(club);
        EXPECT_EQ(server.Send("RegisterTeamV2", club).code, 400) << what;
    }
    // None of the refused requests may leave a half-made account behind.
    EXPECT_FALSE(Fetch().user->isInitialized);
}

TEST_F(AccountHandlers, AnAddressMakesAHundredAccountsAnHourAndIsToldWhenItMayMakeMore)
{
    constexpr int MostInAnHour = 100;
    // A new device name stands for a new user, while the address stays the same unless the test
    // changes it.
    const auto registers = [&](const QString& device) {
        server.device = device;
        return server.Send("RegisterTeamV2", Club());
    };
    for (int account = 0; account < MostInAnHour; ++account)
        ASSERT_EQ(registers("phone" + QString::number(account)).data, "Done") << account;
    // The hundred registrations are now 45 minutes old, so the message must ask for 60 - 45 = 15
    // more minutes.
    server.AdvanceClock(TimeSpan::Minutes(45));
    EXPECT_EQ(
        registers("one more").error,
        "از این شبکه در یک ساعت گذشته حساب‌های بسیاری ساخته شده است. لطفاً ۱۵ دقیقه دیگر دوباره تلاش کنید.");
    EXPECT_FALSE(Fetch().user->isInitialized);

    // The limit is counted per address, so another one can register at once.
    server.address = "2001:db8:7:7::1";
    EXPECT_EQ(registers("elsewhere").data, "Done");
    server.address = "127.0.0.1";
    // 45 + 16 = 61 minutes have passed, so the first hundred no longer count.
    server.AdvanceClock(TimeSpan::Minutes(16));
    EXPECT_EQ(registers("one more").data, "Done");
}

TEST_F(AccountHandlers, AClubChangeCostsFiveCoinsOnceOrAVideo)
{
    server.Register();
    // Seven coins pay for one change at 5 but not for two, and the odd club id gives the request
    // something to change.
    server.Edit([](Account& account) {
        account.res->coin = 7;
        account.team->teamUniqId = "former";
    });
    const QString uri = "RequestToUpdateTeamUniqueId";
    const JobRequest<QString> paid{.price = 5, .value = "Arsenal"};

    // The price sent must match the server's own, and the club must exist.
    EXPECT_TRUE(server.Refuses(uri, JobRequest<QString>{.price = 1, .value = "Arsenal"}));
    EXPECT_TRUE(server.Refuses(uri, JobRequest<QString>{.price = 5, .value = "Nowhere"}));
    EXPECT_EQ(server.Ask<ResourceCollection>(uri, paid).coin, 2);
    // The club is already Arsenal, so the repeat answers with the same 2 coins instead of charging
    // again.
    EXPECT_EQ(server.Ask<ResourceCollection>(uri, paid).coin, 2);

    server.Edit([](Account& account) { account.team->teamUniqId = "former"; });
    // Once the old club is put back, the same request is a real change again, and 2 coins do not
    // cover it.
    EXPECT_TRUE(server.Refuses(uri, paid));
    // Without a price the change goes through and costs nothing, so the 2 coins remain.
    EXPECT_EQ(server.Ask<ResourceCollection>(uri, JobRequest<QString>{.value = "Arsenal"}).coin, 2);
    EXPECT_EQ(Fetch().team->teamUniqId, "Arsenal");
}

TEST_F(AccountHandlers, TheRepairsGrantNothing)
{
    server.Register();
    auto cards = server.Stored().squad->players;
    // The stored card already has a uid, so there is nothing to repair and a different one is
    // refused.
    cards[0].uid = 1;
    EXPECT_TRUE(server.Refuses("RequestToUpdatePlayers", cards));

    // A stored uid of 0 is the case the repair exists for. It is accepted, but the level of 25
    // sent along with it is not taken over.
    server.Edit([](Account& account) { account.squad->players[0].uid = 0; });
    cards[0].level = 25;
    EXPECT_EQ(server.Send("RequestToUpdatePlayers", cards).data, "done");
    EXPECT_EQ(server.Send("RequestToUpdatePlayers", cards).data, "done");
    EXPECT_EQ(server.Stored().squad->players[0].level, 0);

    UserGameplayData gameplay;
    gameplay.packChance->item.Add("gold", 99);
    server.Send("UpdateGameplayData", gameplay);
    // Emptied first, so that a pack added by the next request would show. Its reply is not
    // checked, only what is stored.
    server.Edit([](Account& account) { account.packData->packs.clear(); });
    server.Send("RequestToUpdatePackChance", UserPackData{.packs = {{.packId = "gold", .remainingFreeChances = 99}}});
    EXPECT_TRUE(server.Stored().packData->packs.empty());
}

TEST_F(AccountHandlers, AnUploadTakesThePointsAndNeitherBadgesNorTheOlderTotals)
{
    server.Register();
    // Gives the account a leaderboard entry and a win count of its own, so the test can tell
    // values that were kept from values that were merely never set.
    server.Edit([](Account& account) {
        account.gameplayData->gameplay.offlineLeaderboard.Add("Weekly", {1});
        account.gameplayData->gameplay.matchWon = 2;
    });
    UserGameplayData upload{.gameplay = {.totalMatch = 3, .matchWon = 1'000'000, .Goal = INT_MAX}};
    upload.gameplay.offlineLeaderboard.Add("Lifetime", {99});
    upload.gameplay.totalPoint.Add("offlineLeague", {.Iran_Azadegan = 4});

    EXPECT_EQ(server.Send("UpdateGameplayData", upload).data, "done");
    const GameplayStruct stored = server.Stored().gameplayData->gameplay;
    // The three uploaded totals are ignored: the two the account did not have stay 0, and its 2
    // wins stay 2.
    EXPECT_EQ(std::tuple(stored.totalMatch, stored.matchWon, stored.Goal), std::tuple(0, 2, 0));
    // Points are the part of the upload that is taken over.
    EXPECT_EQ(stored.totalPoint.GetValue("offlineLeague").Iran_Azadegan, 4);
    EXPECT_TRUE(stored.offlineLeaderboard.ContainsKey("Weekly"));
    EXPECT_FALSE(stored.offlineLeaderboard.ContainsKey("Lifetime"));
}

TEST_F(AccountHandlers, UploadedTrophiesHoldALineForEachModeOfPlayAtMostAndChangeNone)
{
    server.Register();
    UserGameplayData honest;
    honest.gameplay.totalTrophy.Add("offlineLeague", {.Iran_PermierLeague = 2});
    honest.gameplay.bestScorer.Add("offlineKnockout", {.Spain_Laliga = 1});
    // The server holds the same trophies as the upload, so sending them back is accepted.
    server.Edit([&](Account& account) { account.gameplayData->gameplay = honest.gameplay; });
    EXPECT_EQ(server.Send("UpdateGameplayData", honest).data, "done");
    // The older titles and awards become career lines, which open leagues: they are the server's.
    UserGameplayData more = honest;
    more.gameplay.totalTrophy.Items.front().Value.English_PermierLeague = 5;
    more.gameplay.bestAssist.Add("offlineLeague", {.StarsLeague = 1});
    EXPECT_EQ(server.Send("UpdateGameplayData", more).data, "done");
    // Comparing the whole record as JSON also catches a change in a field that the test does not
    // name. The upload was answered with "done", yet neither the altered title count nor the new
    // award was stored.
    EXPECT_EQ(Json::Write(server.Stored().gameplayData->gameplay), Json::Write(honest.gameplay));

    // Pushes straight onto Items, so that a list can hold the same mode twice.
    const auto withLines = [](const std::vector<QString>& modes) {
        UserGameplayData upload;
        for (const QString& mode : modes)
            upload.gameplay.totalPoint.Items.push_back({mode, {.StarsLeague = 1}});
        return upload;
    };
    std::vector<QString> many;
    for (int line = 0; line < 5000; ++line)
        many.push_back("offlineLeague" + QString::number(line));
    // Unlike a differing trophy count, which is accepted and ignored, a malformed list of modes
    // has the whole upload refused. Names must match exactly, including upper and lower case.
    const std::pair<const char*, UserGameplayData> uploads[] = {
        {"a mode that does not exist", withLines({"everything"})},
        {"a mode in other letters", withLines({"OFFLINELEAGUE"})},
        {"a mode twice", withLines({"offlineLeague", "offlineLeague"})},
        {"thousands of lines", withLines(many)},
    };
    for (const auto& [what, upload] : uploads)
        EXPECT_TRUE(server.Refuses("UpdateGameplayData", upload)) << what;
    EXPECT_EQ(server.Stored().gameplayData->gameplay.totalTrophy.GetValue("offlineLeague").Iran_PermierLeague, 2);
}

TEST_F(AccountHandlers, ATaskClaimedTodayStaysClaimedWhateverIsUploaded)
{
    server.Register();
    // The task day follows the date in Iran, so the offset is added before the date is taken. A
    // task counts as claimed today when its stored date equals this text.
    const QString today = (server.Now() + Utilities::IranOffset).ToDate().toString(Qt::ISODate);
    server.Edit([&](Account& account) { account.dailyTask->tasks = {{"match", 0, today}}; });
    // Tries to reopen the claimed task, to bring in a claim date of its own and to add an unknown
    // task. The first stays as stored, the second keeps its progress of 2 but loses the date, and
    // the third is dropped.
    const DailyTask upload{{{"match", 3, ""}, {"goal", 2, "2000-01-01"}, {"invented", 1, ""}}};

    server.Send("RequestToUpdateTaskV2", upload);
    EXPECT_EQ(Json::Write(Fetch().dailyTask->tasks),
              Json::Write(DailyTask{{{"match", 0, today}, {"goal", 2, ""}}}.tasks));

    // The claim now belongs to yesterday, so the same upload counts and sets the progress to 3.
    server.AdvanceClock(TimeSpan::Days(1));
    server.Send("RequestToUpdateTaskV2", upload);
    EXPECT_EQ(Fetch().dailyTask->tasks.at(0).progress, 3);
}

} // namespace
