#include "server/Reports.h"

#include "core/config/DailyTasks.h"
#include "core/model/CompetitionEnums.h"
#include "core/util/IranDay.h"
#include "engine/reflect/EnumParser.h"

namespace {

// Well above what the best cards reach.
constexpr int HighestOverall = 200;
constexpr int HighestSquadOverall = 23 * HighestOverall;
constexpr int HighestProgress = 1'000'000;

using Trophies = DictionaryWrapper<QString, GameplayStruct_Trophies>;

/// The game counts trophies by the mode of play, so no table has more lines than there are modes.
void RequireModes(const Trophies& trophies)
{
    std::set<QString> modes;
    for (const auto& [mode, counts] : trophies.Items) {
        const auto parsed = EnumParser<LeagueMode>::TryParse(mode);
        Require(parsed && EnumName(*parsed) == mode && modes.insert(mode).second);
    }
}

} // namespace

void Reports::StoreOveralls(Call& call, std::pair<int, int> overalls)
{
    const auto [squadOverall, formationOverall] = overalls;
    Require(squadOverall >= 0 && squadOverall <= HighestSquadOverall);
    Require(formationOverall >= 0 && formationOverall <= HighestOverall);
    call.Caller().squad->squadOverall = squadOverall;
    call.Caller().squad->formationOverall = formationOverall;
}

void Reports::StoreGameplay(Call& call, GameplayStruct reported)
{
    for (const Trophies* trophies :
         {&reported.totalTrophy, &reported.bestScorer, &reported.bestAssist, &reported.totalPoint})
        RequireModes(*trophies);
    // Only the points are the game's: the badges are the server's, and an older account's totals and titles become
    // its career lines, which open leagues and bring fans.
    call.Caller().gameplayData->gameplay.totalPoint = std::move(reported.totalPoint);
}

void Reports::StoreTaskProgress(Call& call, const DailyTask& reported)
{
    const QString today = IranDay::DateOf(call.now);
    std::vector<DailyTaskItem>& stored = call.Caller().dailyTask->tasks;

    for (const TaskModel& task : DailyTasks::Active(call.config)) {
        const DailyTaskItem* report = FindBy(reported.tasks, &DailyTaskItem::taskId, task.id);
        if (!report)
            continue;
        DailyTaskItem* item = FindBy(stored, &DailyTaskItem::taskId, task.id);
        if (!item)
            item = &stored.emplace_back(task.id, 0, "");
        if (item->lastClaimDate != today)
            item->progress = std::clamp(report->progress, 0, HighestProgress);
    }
}
