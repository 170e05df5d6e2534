/*
 * Builds the list of daily tasks, keeps it current and pays out finished ones. Rows are derived by
 * RowOf from the configured task and the counts in DataManager_UserGameplayData, so a change is
 * shown by building the row again. StartDay rebuilds them all at each Iranian midnight, and
 * ChangeTaskValue rebuilds one when its count changes. Both end in TaskAlertHandler, which sets
 * the list's focus and the badge.
 */
#include "events/daily/TaskManager.h"

#include "core/config/DailyTasks.h"
#include "core/data/DataManager.h"
#include "core/data/DataManager_Resources.h"
#include "core/data/DataManager_UserGameplayData.h"
#include "core/util/IranDay.h"
#include "economy/counters/ResourceHelper.h"
#include "engine/base/Maths.h"
#include "events/campaign/DataManager_Campaign.h"
#include "net/records/JobRequest.h"
#include "net/requests/Requests.h"
#include "shell/analytics/AnalyticsLogger.h"
#include "shell/notices/LocalNotificationManager.h"
#include "shell/startup/ConfigManager.h"

namespace {

TaskItem RowOf(const TaskModel& task)
{
    const int progress = DataManager_UserGameplayData::GetTaskValue(task.id);
    // A count may run past the target, as a ten-pack does on a task of one pack; the row shows no more than it wants.
    const int shown = std::min(progress, task.maxCount);
    // For a target of 5 and a count of 10, the row shows 5 of 5 and counts as complete.
    return {.id = task.id,
            .title = task.title,
            .reward = task.reward,
            .rewardIcon = ResourceHelper::GetIcon(task.rewardType),
            .achived = QString("<color=grey>%1 / </color> %2").arg(task.maxCount).arg(shown),
            .proggressionFill = InverseLerp(0, task.maxCount, progress),
            .compeleteIcon = progress >= task.maxCount,
            .lockPanel = DataManager_UserGameplayData::IsClaimedToday(task.id)};
}

} // namespace

TaskManager::TaskManager()
{
    Listen(DataManager::OnDataReady, &TaskManager::Initialize);
    Listen(DataManager_UserGameplayData::OnChangeTaskValue, &TaskManager::ChangeTaskValue);
}

void TaskManager::Initialize()
{
    // The tasks must be loaded before StartDay, which makes one row from each.
    _tasksMaxList = DailyTasks::Active(ConfigManager::file);
    StartDay();
}

void TaskManager::StartDay()
{
    // At midnight the countdown calls StartDay again, which sets the next one going.
    _untilMidnight.Start(
        IranDay::EndOf(Utilities::GetCurTime()),
        [this](double seconds) {
            view.timerTxt = "باز شدن قفل ماموریت در:  " + Utilities::ConvertTimeToDay_Semi(seconds);
        },
        [this] { StartDay(); });
    // Building every row again asks IsClaimedToday afresh, which is what opens yesterday's locks.
    view.list = Map(_tasksMaxList, RowOf);
    TaskAlertHandler();
}

void TaskManager::ChangeTaskValue(const QString& taskId)
{
    // Rows are made only from _tasksMaxList, so a task whose row is found is there too and needs
    // no test. An id without a row, such as that of an inactive task, changes no row.
    if (TaskItem* row = FindBy(view.list, &TaskItem::id, taskId))
        *row = RowOf(*FindBy(_tasksMaxList, &TaskModel::id, taskId));
    TaskAlertHandler();
}

void TaskManager::TaskAlertHandler()
{
    const TaskItem* finished = FindIf(view.list, &TaskItem::compeleteIcon);
    // The distance from the first element is the row's index. Without a finished row the list
    // opens at its top.
    view.focus = finished ? static_cast<int>(finished - view.list.data()) : 0;
    OnTaskCompelete.Raise(finished != nullptr);
}

Task<> TaskManager::GetReward(QString taskId)
{
    const TaskModel* task = FindBy(_tasksMaxList, &TaskModel::id, taskId);
    if (!task)
        co_return;
    // The row is computed anew, so the decision rests on the current counts and not on what the
    // list shows. A claimed task gets the once-a-day message even when it's incomplete as well.
    if (const TaskItem row = RowOf(*task); row.lockPanel || !row.compeleteIcon) {
        LocalNotificationManager::Ins().Error(row.lockPanel ? "روزانه یک بار امکان برداشت جایزه ماموریت را دارید."
                                                            : "ماموریت کامل نشده است");
        co_return;
    }
    const JobRequest job{task->reward, task->rewardType, taskId};
    // Without a wallet in reply nothing is reset or marked, and the task can be claimed again.
    if (const auto wallet = co_await RequestToClaimTaskV2::RequestRes(Json::Write(job))) {
        DataManager_Resources::Sync(*wallet);
        co_await Done(taskId);
    }
}

Task<> TaskManager::Done(QString taskId)
{
    // The count and the claim mark must both change before ChangeTaskValue, because RowOf reads
    // them. In the other order the row would still look finished and unlocked.
    DataManager_UserGameplayData::ResetTaskValue(taskId);
    DataManager_UserGameplayData::MarkClaimedToday(taskId);
    ChangeTaskValue(taskId);
    AnalyticsLogger::Task(taskId);
    LocalNotificationManager::Ins().Success("ماموریت با موفقیت انجام شد و جایزه به حساب شما واریز شد");
    co_await DataManager_Campaign::UpdateCondition(CampaignConditionType::CollectDailyTask, 1);
}
