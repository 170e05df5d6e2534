/*
 * Counts the progress of the daily tasks in `DataManager::data->dailyTask` and records the day on
 * which each was claimed. A count passes from `RequestToUpdateTaskServerData` to `SetTaskValue`,
 * and a finished task goes on to `TellTaskDone`, which shows the toast or, while notices are held,
 * sets a flag. Items are created on first access, so even reading a value or a claim date can add
 * one.
 */
#include "core/data/DataManager_UserGameplayData.h"

#include "core/Hooks.h"
#include "core/config/DailyTasks.h"
#include "core/config/StoredConfig.h"
#include "core/data/DataManager.h"
#include "core/util/IranDay.h"
#include "net/requests/Requests.h"

namespace {

std::optional<TaskModel> FindActiveTask(const QString& key)
{
    const auto tasks = DailyTasks::Active(storedConfig);
    const TaskModel* task = FindBy(tasks, &TaskModel::id, key);
    return task ? std::optional(*task) : std::nullopt;
}

DailyTaskItem* FindItem(const QString& key)
{
    return FindBy(DataManager::data->dailyTask.tasks, &DailyTaskItem::taskId, key);
}

DailyTaskItem& ItemOf(const QString& key)
{
    DailyTaskItem* item = FindItem(key);
    return item ? *item : DataManager::data->dailyTask.tasks.emplace_back(key, 0, "");
}

} // namespace

int DataManager_UserGameplayData::GetTaskValue(const QString& key)
{
    return ItemOf(key).progress;
}

void DataManager_UserGameplayData::SetTaskValue(const QString& key, int value)
{
    const auto task = FindActiveTask(key);
    if (!task)
        return;
    // `IsClaimedToday` looks the same key up again, finds this item and adds nothing, so the
    // reference stays valid.
    DailyTaskItem& item = ItemOf(key);
    if (IsClaimedToday(key))
        return;

    item.progress += value;
    if (item.progress == task->maxCount)
        TellTaskDone();
    OnChangeTaskValue.Raise(key);
}

void DataManager_UserGameplayData::TellTaskDone()
{
    if (_isHoldingNotices)
        _hasHeldNotice = true;
    else
        Hooks::OnSuccessToast.Raise("ماموریت روزانه انجام شد!");
}

void DataManager_UserGameplayData::HoldTaskNotices()
{
    _isHoldingNotices = true;
}

void DataManager_UserGameplayData::TellHeldTaskNotices()
{
    // The hold has to end first, or `TellTaskDone` would only set the flag again.
    _isHoldingNotices = false;
    if (std::exchange(_hasHeldNotice, false))
        TellTaskDone();
}

void DataManager_UserGameplayData::DropHeldTaskNotices()
{
    _isHoldingNotices = false;
    _hasHeldNotice = false;
}

void DataManager_UserGameplayData::ResetTaskValue(const QString& key)
{
    // Looks the item up without creating it, so resetting an unknown key adds nothing.
    if (DailyTaskItem* item = FindItem(key))
        item->progress = 0;
}

bool DataManager_UserGameplayData::IsClaimedToday(const QString& key)
{
    // Compares calendar dates, so a claim lapses when the date changes, with nothing to reset.
    return ItemOf(key).lastClaimDate == IranDay::DateOf(Utilities::GetCurTime());
}

void DataManager_UserGameplayData::MarkClaimedToday(const QString& key)
{
    ItemOf(key).lastClaimDate = IranDay::DateOf(Utilities::GetCurTime());
}

Task<> DataManager_UserGameplayData::RequestToUpdateTaskServerData(QString key, int value)
{
    if (!FindActiveTask(key))
        co_return;
    SetTaskValue(key, value);
    // Built after the count, so that the upload includes it. It is sent even when the count was
    // ignored because the task is already claimed.
    const DailyTaskCollection upload(Utilities::DeviceId(), DataManager::data->dailyTask);
    co_await RequestToUpdateTaskV2::Request(Json::Write(upload));
}
