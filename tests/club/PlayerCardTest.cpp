/*
 * Checks which kit and crest a card shows, depending on whether it belongs to the user's squad.
 */
#include "club/player/PlayerCardController.h"
#include "core/TestCards.h"
#include "core/data/DataManager.h"
#include "support/BuiltContent.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayerCard, ACardOfTheSquadWearsTheUsersKitAndCrestAndTheSameFootballerElsewhereHisClubs)
{
    BuiltContent::Load();
    DataManager::data = std::make_shared<DataStruct>();
    DataManager::data->team.teamUniqId = "Zob Ahan";
    Player striker = TestCard("striker_2025", "ST", 80);
    striker.team = "Sepahan";
    striker.uid = 1;
    Player keeper = TestCard("keeper_2025", "GK", 80, "Icons");
    keeper.role = "Goalkeeper";
    keeper.uid = 2;
    for (const Player& card : {striker, keeper})
        DataManager::data->squad.players.push_back(std::make_shared<Player>(card));

    const PlayerCardController owned = PlayerCardController::Of(striker);
    EXPECT_EQ(owned.kit, "kits/Zob Ahan");
    EXPECT_EQ(owned.originalTeam, DataManager::data->team.GetLogo());
    // The keeper's kit name takes the team's id and adds a suffix of its own, where the striker's
    // is the plain team kit.
    EXPECT_EQ(PlayerCardController::Of(keeper).kit, "kits/Zob Ahan-keeper-gilded");

    Player offered = striker;
    // The copy keeps uid 1 and changes just the id, so a matching uid is not enough to make a card
    // count as the squad's own.
    offered.id = "striker_2026";
    const PlayerCardController elsewhere = PlayerCardController::Of(offered);
    EXPECT_EQ(elsewhere.kit, "");
    EXPECT_NE(elsewhere.originalTeam, owned.originalTeam);
    DataManager::data.reset();
}

} // namespace
