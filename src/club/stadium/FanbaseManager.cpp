/*
 * Turns the career statistics into a fan count when gameplay data arrives, and keeps it for the
 * view texts and for income. HomeIncome reads the stadium afresh but uses the count of the last
 * Recount.
 */
#include "club/stadium/FanbaseManager.h"

#include "core/data/DataManager.h"

FanbaseManager::FanbaseManager()
{
    Listen(DataManager::OnReciveUserGameplayData, &FanbaseManager::Recount);
}

StadiumIncome FanbaseManager::HomeIncome() const
{
    return StadiumRules::HomeIncome(DataManager::data->facility.stadium, _fanbase);
}

void FanbaseManager::Recount()
{
    // Later steps read _fanbase, so it is set first. Attendance is cut to whole people: 501 fans
    // give 150.3, shown as 150.
    _fanbase = FanbaseRules::Fanbase(DataManager::data->careerStats.stats);
    view.fanbaseTxt = QString("%1 نفر").arg(_fanbase);
    view.attendance = QString("%1 نفر").arg(static_cast<int>(FanbaseRules::Attendance(_fanbase)));
}
