/*
 * Pays the daily reward, which goes round a configured list of days, and the rewards of completed
 * daily tasks. The two keep time differently: the daily reward waits a full day from the last
 * claim, while a task can be claimed once per calendar day as IranDay reckons it.
 */
#include "core/config/DailyTasks.h"
#include "core/util/IranDay.h"
#include "engine/base/Lists.h"
#include "net/records/JobRequest.h"
#include "server/Wallet.h"
#include "server/handlers/Handlers.h"

namespace {

constexpr char Unfinished[] = "ماموریت کامل نشده است";

std::vector<DailyRewardModel> RewardDays(const Call& call)
{
    return call.config.reward.Entry<std::vector<DailyRewardModel>>("DailyReward");
}

// Parses the same type names that the claims parse later; the results themselves are not needed.
void CheckContent(Call& call)
{
    for (const DailyRewardModel& day : RewardDays(call))
        EnumParser<ResourceType>::Parse(day.rewardType);
    for (const TaskModel& task : DailyTasks::Active(call.config))
        EnumParser<ResourceType>::Parse(task.rewardType);
}

QString ClaimDailyReward(Call& call)
{
    const std::vector<DailyRewardModel> days = RewardDays(call);
    Account& account = call.Caller();
    DailyReward& record = *account.dailyReward;
    // An empty list would make the remainder below a division by zero.
    Require(!days.empty());
    Require(record.time <= call.now.ticks, "هنوز زمان دریافت جایزه روزانه نرسیده است.");

    // With seven days, session 6 pays the last one and stores 0. The remainder also covers a list
    // that has become shorter: a stored 6 with five days pays index 1.
    const int day = record.session % Count(days);
    Wallet::Credit(account, EnumParser<ResourceType>::Parse(days[day].rewardType), days[day].reward);
    record.session = static_cast<std::uint8_t>((day + 1) % Count(days));
    // Counted from this claim, not from when it fell due, so a late claim moves the next one back.
    // Days missed do not reset the session.
    record.time = (call.now + TimeSpan::Days(1)).ticks;
    return Wallet::Reply(account);
}

QString ClaimTask(Call& call)
{
    const QString taskId = call.Payload<JobRequest<QString>>().value;
    const std::vector<TaskModel> tasks = DailyTasks::Active(call.config);
    const TaskModel& task = Required(FindBy(tasks, &TaskModel::id, taskId));
    Account& account = call.Caller();
    DailyTaskItem& item = Required(FindBy(account.dailyTask->tasks, &DailyTaskItem::taskId, taskId), Unfinished);
    const QString today = IranDay::DateOf(call.now);
    // Asked before the progress, because a claim sets that to 0 and a second try would otherwise
    // be told that the task is unfinished.
    Require(item.lastClaimDate != today, "روزانه یک بار امکان برداشت جایزه ماموریت را دارید.");
    Require(item.progress >= task.maxCount, Unfinished);

    item.progress = 0;
    item.lastClaimDate = today;
    Wallet::Credit(account, EnumParser<ResourceType>::Parse(task.rewardType), task.reward);
    return Wallet::Reply(account);
}

} // namespace

void AddDailyHandlers(HandlerTable& table)
{
    table.Listen(table.OnStart, CheckContent);
    table.Add("ClaimDailyReward", ClaimDailyReward);
    table.Add("RequestToClaimTaskV2", ClaimTask);
}
