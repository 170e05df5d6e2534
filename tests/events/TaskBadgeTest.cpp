/*
 * Follows daily tasks from their stored definitions and the account's progress to the list, the
 * badge and the claim. The fixture fills both stores and raises OnDataReady once its members are
 * in place. From then on SetTaskValue adds to a task's count, and the view and the badge follow at
 * once. GetReward claims a finished task from the server, whose answer has to be scripted
 * beforehand.
 */
#include "core/config/StoredConfig.h"
#include "core/data/DataManager.h"
#include "core/data/DataManager_UserGameplayData.h"
#include "engine/base/Lists.h"
#include "events/daily/TaskManager.h"
#include "net/NetTest.h"
#include "shell/notices/LocalNotificationManager.h"

namespace {

/// Two tasks that count, and one that is switched off. The account also holds progress that no task asks for.
class TaskBadge : public NetTest {
protected:
    // The members below are initialised before this body runs, so the manager and the badge's
    // subscriber already exist when OnDataReady is raised.
    TaskBadge()
    {
        const std::vector<TaskModel> definitions = {
            {.id = "goal", .maxCount = 2, .reward = 5, .rewardType = "Gem", .isActive = true},
            {.id = "fuse", .maxCount = 1, .reward = 5, .rewardType = "Gem"},
            {.id = "match", .maxCount = 3, .reward = 9, .rewardType = "Coin", .isActive = true},
        };
        storedConfig.task.data = {{"DailyTask", Json::Write(definitions)}};
        DataManager::data = std::make_shared<DataStruct>();
        // Only goal, at 1 of 2, can affect the badge. The task fuse is past its target but
        // switched off, pack_open has no definition, and match has no record and so starts from
        // nothing.
        DataManager::data->dailyTask.tasks = {{"fuse", 4, ""}, {"pack_open", 9, ""}, {"goal", 1, ""}};
        GameClock::Set(*DateTime::FromIso("2024-03-01T10:00:00Z"));
        DataManager::OnDataReady.Raise();
    }

    ~TaskBadge() override
    {
        DataManager::data.reset();
        storedConfig = {};
    }

    Subscription onBadge = TaskManager::OnTaskCompelete.Subscribe([this](bool isOn) { badge = isOn; });
    // Starts as true, so that the first check for false passes only if the manager has reported
    // the badge.
    bool badge = true;
    LocalNotificationManager& toasts = scene.Add<LocalNotificationManager>();
    TaskManager& tasks = scene.Add<TaskManager>();
};

TEST_F(TaskBadge, ShowsExactlyWhileAnActiveTaskIsFinished)
{
    EXPECT_FALSE(badge);
    // The list keeps the order of the definitions and includes match, although the account has no
    // progress for it.
    EXPECT_THAT(Map(tasks.view.list, &TaskItem::id), testing::ElementsAre("goal", "match"));

    DataManager_UserGameplayData::SetTaskValue("fuse", 1);
    EXPECT_FALSE(badge);
    // Adds 2 to the 1 already held, so the goal stands at 3 of 2 and counts as finished.
    DataManager_UserGameplayData::SetTaskValue("goal", 2);
    EXPECT_TRUE(badge);
    EXPECT_EQ(tasks.view.focus, 0);

    server.Answer("RequestToClaimTaskV2", Json::Write(ResourceCollection{.gem = 5}));
    Frames::Await(tasks.GetReward("goal"));
    EXPECT_FALSE(badge);
    EXPECT_TRUE(tasks.view.list.at(0).lockPanel);
    // A claimed task is closed for the day, so more progress must not light the badge again.
    DataManager_UserGameplayData::SetTaskValue("goal", 2);
    EXPECT_FALSE(badge);

    // 20:31 UTC is one minute past midnight in Iran, so a new day begins and the goal can be
    // finished and claimed again, though the UTC date is the same.
    GameClock::Set(*DateTime::FromIso("2024-03-01T20:31:00Z"));
    DataManager::OnDataReady.Raise();
    DataManager_UserGameplayData::SetTaskValue("goal", 2);
    EXPECT_TRUE(badge);
    EXPECT_EQ(server.Payloads("RequestToClaimTaskV2").size(), 1U);
}

TEST_F(TaskBadge, ShowsProgressPastItsTargetAsTheTargetAndKeepsTheCountForTheClaim)
{
    // The goals task wants 2 and the account holds 1 already; a ten-pack on a task of one goes past it the same way.
    const struct {
        // An amount to add, not a total: starting from 1, the three steps bring the count to 1, 2
        // and 10. The fill is 1 / 2 = 0.5 at first and stays at 1 from the target on.
        int added;
        const char* shown;
        float fill;
        bool isFinished;
    } steps[] = {
        {0, "<color=grey>2 / </color> 1", 0.5f, false},
        {1, "<color=grey>2 / </color> 2", 1, true},
        {8, "<color=grey>2 / </color> 2", 1, true},
    };
    for (const auto& step : steps) {
        DataManager_UserGameplayData::SetTaskValue("goal", step.added);
        const TaskItem& row = tasks.view.list.at(0);
        SCOPED_TRACE(DataManager_UserGameplayData::GetTaskValue("goal"));
        EXPECT_EQ(row.achived, step.shown);
        EXPECT_FLOAT_EQ(row.proggressionFill, step.fill);
        EXPECT_EQ(row.compeleteIcon, step.isFinished);
    }
    EXPECT_EQ(DataManager_UserGameplayData::GetTaskValue("goal"), 10) << "the count itself is kept";

    server.Answer("RequestToClaimTaskV2", Json::Write(ResourceCollection{.gem = 5}));
    Frames::Await(tasks.GetReward("goal"));
    EXPECT_EQ(server.Payloads("RequestToClaimTaskV2").size(), 1U);
    // The claim clears the whole count of 10. It does not take off just the target and leave 8.
    EXPECT_EQ(DataManager_UserGameplayData::GetTaskValue("goal"), 0);
    EXPECT_EQ(tasks.view.list.at(0).achived, "<color=grey>2 / </color> 0");
}

} // namespace
