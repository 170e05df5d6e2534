#include "season/career/CareerStatsUI.h"

#include "core/data/DataManager.h"

namespace {

QString Total(const QString& caption, int value)
{
    return QString("%1:  <size=26><color=white>%2").arg(caption).arg(value);
}

} // namespace

CareerStatsUI::CareerStatsUI()
{
    Listen(DataManager::OnDataReady, &CareerStatsUI::Refresh);
}

void CareerStatsUI::Refresh()
{
    const UserCareerStats& stats = DataManager::data->careerStats.stats;
    view.totals = {
        Total("تعداد بازی ها", stats.TotalMatches()),    Total("تعداد برد", stats.TotalWins()),
        Total("تعداد باخت", stats.TotalLosses()),        Total("تعداد مساوی", stats.TotalDraws()),
        Total("تعداد گل زده", stats.TotalGoalsFor()),    Total("تعداد گل خورده", stats.TotalGoalsAgainst()),
        Total("تعداد پاس گل", stats.TotalAssists()),     Total("تعداد کارت زرد", stats.TotalYellowCards()),
        Total("تعداد کارت قرمز", stats.TotalRedCards()), Total("تعداد مصدومیت", stats.TotalInjuries()),
    };
    view.trophies = TrophyCabinet::Of(stats);
}
