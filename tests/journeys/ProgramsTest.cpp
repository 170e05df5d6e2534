/*
 * Runs the server on a temporary folder, then the game, and waits for two of the game's events
 * before checking that it gave no warnings.
 */
#include "support/GameProcess.h"
#include "support/ServerProcess.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

TEST(Programs, TheGameStartsAgainstTheServerAndReachesItsFirstScreen)
{
    const QTemporaryDir folder;
    ServerProcess server(folder.path());
    server.Start();

    GameProcess game;
    EXPECT_TRUE(game.AwaitEvent("loading_end_02"));
    EXPECT_TRUE(game.AwaitEvent("registration_screen_open_03"));
    EXPECT_THAT(game.Warnings(), testing::IsEmpty());
}
