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

    /// From here until `TellHeldTaskNotices` or `DropHeldTaskNotices`, a task that a count finishes is noted rather
    /// than told at once. A match day counts at full time, but tells only once the server has taken the day and its
    /// rewards have been seen: so a day played again after its upload failed tells once, and over no result.
    static void HoldTaskNotices();
    static void TellHeldTaskNotices();
    static void DropHeldTaskNotices();

private:
    static void TellTaskDone();

    static inline bool _isHoldingNotices = false;
    static inline bool _hasHeldNotice = false;
};
