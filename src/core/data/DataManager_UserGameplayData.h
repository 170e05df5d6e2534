#pragma once

#include "engine/base/Event.h"
#include "engine/tasks/Task.h"

#include <QString>

/// The progress of the daily tasks. A key counts only while the configuration has an active task with that id.
class DataManager_UserGameplayData {
public:
    static inline Event<const QString&> OnChangeTaskValue;

    static int GetTaskValue(const QString& key);

    /// Adds to the progress on the device alone, unless the task has been claimed today.
    static void SetTaskValue(const QString& key, int value);

    static void ResetTaskValue(const QString& key);

    static bool IsClaimedToday(const QString& key);
    static void MarkClaimedToday(const QString& key);

    /// Adds to the progress, and sends that of all tasks to the server.
    static Task<> RequestToUpdateTaskServerData(QString key, int value);
};
