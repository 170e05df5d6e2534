/*
 * Reads the daily tasks and keeps the active ones.
 */
#include "core/config/DailyTasks.h"

#include "engine/base/Lists.h"

std::vector<TaskModel> DailyTasks::Active(const GameConfig& config)
{
    constexpr char Key[] = "DailyTask";
    // Checked first because Entry raises an error for a missing key.
    if (config.task.data.ValueOr(Key, {}).isEmpty())
        return {};
    return Filter(config.task.Entry<std::vector<TaskModel>>(Key), &TaskModel::isActive);
}
