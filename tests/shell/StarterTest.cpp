/*
 * Checks that the onboarding steps stop at both ends, and that creating a team goes back to the
 * first.
 */
#include "shell/analytics/StarterAnalyticsLogger.h"
#include "shell/starter/StarterManager.h"
#include "support/AnalyticsLog.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

TEST(Starter, TheStepsStayInRangeAndEachSetUpOpensAtTheFirst)
{
    AnalyticsLog::Clear();
    StarterManager starter;
    StarterAnalyticsLogger logger;

    for (int tap = 0; tap < 5; ++tap)
        starter.NextPanel();
    EXPECT_EQ(starter.view.panelIndex, 2);

    Task<> setUp = starter.CreateTeam();
    // The index is already back at 0 while the task is unfinished; the event appears only after
    // Await().
    EXPECT_EQ(starter.view.panelIndex, 0);
    starter.LastPanel();
    EXPECT_EQ(starter.view.panelIndex, 0);

    EXPECT_TRUE(AnalyticsLog::Events().isEmpty());
    Frames::Await(std::move(setUp));
    EXPECT_EQ(AnalyticsLog::Events(), QStringList{"registration_screen_open_03"});
}
