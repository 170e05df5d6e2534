/*
 * Tests the records that travel to the server or into the saved account: their JSON form, the
 * defaults for absent parts and the small calculations on them. Most tests write a record and
 * compare the text, or read one back and compare its fields. Values are chosen to differ wherever
 * a mix-up of two fields could go unnoticed.
 */
#include "core/TestCards.h"
#include "core/model/DataStruct.h"
#include "core/util/Utilities.h"
#include "engine/json/Json.h"
#include "net/records/RaidRecords.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(RecordsTest, AnAreaTravelsAfterItsOwnersIdAndKeepsItsDefaults)
{
    EXPECT_EQ(Json::Write(DailyRewardCollection("me", {2, 5})), R"({"deviceId":"me","session":2,"time":5})");

    // A null area stays absent while an empty object becomes an area with its defaults, in which a
    // text is empty but not null. Inside an area a null such as headCoach also gives the default.
    const auto reply = Json::Read<GetUserAccountResponseV3>(R"({"squad": null, "invite": {},
        "staff": {"deviceId": "me", "doctor": {"current": "amin", "list": {"Items": [{"Key": "amin", "Value": 4}]}},
                  "headCoach": null}})");
    EXPECT_FALSE(reply.squad);
    EXPECT_FALSE(reply.invite->invitedBy.isNull());
    const Staff staff = *reply.staff;
    EXPECT_EQ(staff[StaffType::Doctor].GetCurrentDuration(), 4);
    EXPECT_TRUE(staff[StaffType::HeadCoach].IsDefault());
    EXPECT_THROW(DataStruct::FromServer(reply), Error);
}

TEST(RecordsTest, TheWalletKeepsEachBalanceAcrossItsTwoOrders)
{
    // The numbers 1 to 9 make any exchange of two balances visible. The wire and the enum start
    // with gem, the held record with coin, so copying by position would swap the two.
    const ResourceCollection wire{"me", 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const Resources held = Resources::FromServer(wire);
    EXPECT_EQ(Json::Write(held), R"({"coin":2,"gem":1,"t_token":3,"analyze":4,"energy":5,)"
                                 R"("boosterSe":6,"boosterRa":7,"skillSe":8,"skillRa":9})");
    EXPECT_THAT(Map(EnumValues<ResourceType>(), [&](ResourceType type) { return held[type]; }),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_TRUE(SameValue(held.ToServer("me"), wire));
}

TEST(RecordsTest, TheAccountSurvivesItsSavedForm)
{
    DataStruct data{.team = Team::ForNewClub("شاهین")};
    data.squad.players = {Player::CreateNew(TestCard("card", "ST", 70))};
    const auto match = CompactMatchData::Create(3, "home", "away", Utilities::GetCurTime());
    data.analyzedMatches.list.SetValue(match.MatchUniqueId(AnalyzeType::Pro), {.match = match, .overall = 77});

    const QString text = PlainJson::Write(data);
    const auto read = PlainJson::Read<DataStruct>(text);
    // Comparing the two texts covers whatever is written without naming it. A field left out of
    // the text would not show, so the uid and the analyzed match are checked separately.
    EXPECT_EQ(PlainJson::Write(read), text);
    EXPECT_EQ(read.squad.players.at(0)->uid, data.squad.players[0]->uid);
    EXPECT_EQ(read.analyzedMatches.list.GetValue("homeaway3Pro").overall, 77);
}

TEST(RecordsTest, ADictionaryWithARepeatedKeySeesTheFirstAndRemovesAll)
{
    DictionaryWrapper<QString, int> map{{{"a", 0}, {"b", 3}, {"a", 2}}};
    // The first "a" holds 0, a real value that must not be taken for a missing one and replaced by
    // 5.
    EXPECT_EQ(map.GetValue("a", 5), 0);
    EXPECT_EQ(map.GetValue("A", 5), 5);
    map.SetValue("a", 1);
    map.Add("b", 9);
    // SetValue changes the first "a" to 1, Add leaves the existing "b" at 3, and the later "a"
    // with 2 stays hidden.
    EXPECT_EQ(map.ToDictionary(), (QHash<QString, int>{{"a", 1}, {"b", 3}}));
    // The key passed is part of the list being changed, so RemoveByKey has to cope with an
    // argument that lives in an item it removes.
    map.RemoveByKey(map.Items[0].Key);
    EXPECT_EQ(Json::Write(map), R"({"Items":[{"Key":"b","Value":3}]})");
}

TEST(RecordsTest, AFixtureIsSeenFromTheUsersSide)
{
    CompactMatchData match{.HomeGoal = 1, .AwayGoal = 2, .HomeId = "home", .AwayId = "away"};
    // The away side won 2 to 1, but neither id is the user's yet, so it is no win for him.
    EXPECT_FALSE(match.IsPlayerWin());
    match.AwayId = Utilities::DeviceId();
    EXPECT_TRUE(match.IsPlayerWin());
    std::swap(match.HomeId, match.AwayId);
    // The ids are swapped and the goals are not: the user is now at home with 1 scored and 2
    // conceded.
    EXPECT_EQ(std::pair(match.PlayerGoal(), match.PlayerGoalRecived()), std::pair(1, 2));
}

TEST(RecordsTest, ARaidTableListsTheBestFirst)
{
    // A win is worth 3 points, so one win equals three draws and four of the teams are level on 3.
    // Goal difference puts the 2 to 0 first, then goals scored decide, then the smaller number of
    // matches. "last" has 2 points, and its 9 goals do not help.
    const FootballRaidPlayersCollection table{{
        {.playerName = "last", .draw = 2, .goalFor = 9},
        {.playerName = "more matches", .draw = 3, .goalFor = 2, .goalRecived = 1},
        {.playerName = "fewer matches", .win = 1, .goalFor = 2, .goalRecived = 1},
        {.playerName = "goals", .win = 1, .goalFor = 3, .goalRecived = 2},
        {.playerName = "difference", .win = 1, .goalFor = 2},
    }};
    EXPECT_THAT(Map(table.SortedPlayers(), &FootballRaidPlayersCollectionItem::playerName),
                ElementsAre("difference", "goals", "fewer matches", "more matches", "last"));
}

} // namespace
