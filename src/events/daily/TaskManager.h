#pragma once

#include "core/config/ConfigEntries.h"
#include "core/util/Countdown.h"
#include "engine/scene/SceneSingleton.h"
#include "shell/notices/AlertBase.h"

/// The row of one daily task.
struct TaskItem {
    QString id;
    QString title;
    int reward = 0;
    QString rewardIcon;
    QString achived;
    float proggressionFill = 0;
    bool compeleteIcon = false;
    /// Its reward has been claimed today.
    bool lockPanel = false;
};

/// The daily tasks, each of which pays once in an Iranian day. DataManager_UserGameplayData counts their progress.
class TaskManager : public SceneSingleton<TaskManager> {
public:
    /// Whether any task is finished.
    static inline Event<bool> OnTaskCompelete;

    struct View {
        std::vector<TaskItem> list;
        /// The row that the list opens at: the first finished one, which the badge has announced.
        int focus = 0;
        /// The countdown of the locked rows.
        QString timerTxt;
    } view;

    TaskManager();

    Task<> GetReward(QString taskId);

private:
    void Initialize();
    void StartDay();
    void ChangeTaskValue(const QString& taskId);
    void TaskAlertHandler();
    Task<> Done(QString taskId);

    /// The active tasks, each of which has a row.
    std::vector<TaskModel> _tasksMaxList;
    Countdown _untilMidnight;
};

struct TaskAlert : AlertBase {
    TaskAlert() : AlertBase(TaskManager::OnTaskCompelete) {}
};

BOOST_DESCRIBE_STRUCT(TaskItem, (),
                      (id, title, reward, rewardIcon, achived, proggressionFill, compeleteIcon, lockPanel))
BOOST_DESCRIBE_STRUCT(TaskManager::View, (), (list, focus, timerTxt))
BOOST_DESCRIBE_STRUCT(TaskManager, (), (GetReward))
BOOST_DESCRIBE_STRUCT(TaskAlert, (), ())
