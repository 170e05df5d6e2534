/*
 * Turns the account's career statistics into the rows and trophies of the career view. Refresh
 * runs when DataManager reports its data ready, and again from CareerStatsManager::Save.
 */
#include "season/career/CareerStatsUI.h"

#include "core/data/DataManager.h"

CareerStatsUI::CareerStatsUI()
{
    Listen(DataManager::OnDataReady, &CareerStatsUI::Refresh);
}

void CareerStatsUI::Refresh()
{
    const UserCareerStats& stats = DataManager::data->careerStats.stats;
    // Both parts of the view are assigned whole, so repeated refreshes never pile up rows.
    view.totals = {
        {"تعداد بازی‌ها:", stats.TotalMatches()},
        {"تعداد برد:", stats.TotalWins()},
        {"تعداد باخت:", stats.TotalLosses()},
        {"تعداد مساوی:", stats.TotalDraws()},
        {"تعداد گل زده:", stats.TotalGoalsFor()},
        {"تعداد گل خورده:", stats.TotalGoalsAgainst()},
        {"تعداد پاس گل:", stats.TotalAssists()},
        {"تعداد کارت زرد:", stats.TotalYellowCards()},
        {"تعداد کارت قرمز:", stats.TotalRedCards()},
        {"تعداد مصدومیت:", stats.TotalInjuries()},
    };
    view.trophies = TrophyCabinet::Of(stats);
}
