/*
 * Decides from the account's slot whether to show the member or end the contract, and reports
 * worked matches to the campaigns. Ending goes through the server first, and the local slot is
 * cleared only after it agrees.
 */
#include "club/staff/StaffSlot.h"

#include "core/data/DataManager.h"
#include "core/data/DataManager_Staff.h"
#include "events/campaign/DataManager_Campaign.h"
#include "net/records/JobRequest.h"
#include "net/requests/Requests.h"
#include "shell/notices/LocalNotificationManager.h"

#include <QScopedValueRollback>

Task<> StaffSlot::Initialize()
{
    if (Item().IsDefault() || Item().GetCurrentDuration() > 0)
        Refresh();
    else if (!_isEnding)
        co_await EndContract(Item().current);
}

Task<> StaffSlot::Sync(int totalMatches)
{
    if (Item().IsDefault())
        co_return;
    // The head coach is announced before the campaign update is awaited, the other kinds only
    // after it has finished.
    const bool announcesFirst = _type == StaffType::HeadCoach;
    if (announcesFirst)
        DataManager_Staff::UseStaff();
    co_await DataManager_Campaign::UpdateCondition(_condition, totalMatches);
    if (!announcesFirst)
        DataManager_Staff::UseStaff();
}

QString StaffSlot::Use() const
{
    if (Item().IsDefault())
        return "";
    return Json::Write(JobRequest{0, "", std::tuple{_type, Item().current, Item().GetCurrentDuration()}});
}

void StaffSlot::Refresh()
{
    view = {!Item().IsDefault(), StaffSmallItem::Of(_type, Item().current), Item().GetCurrentDuration()};
}

const StaffItem& StaffSlot::Item() const
{
    return DataManager::data->facility.staff[_type];
}

// The id is taken by value because the slot it comes from can change while the request is awaited.
Task<> StaffSlot::EndContract(QString id)
{
    // Each removal announces the staff again, which would otherwise end the other expired contracts twice.
    const QScopedValueRollback ending(_isEnding, true);
    // The slot is compared again after the wait, so that a contract signed in the meantime is not
    // removed in place of the expired one. Leaving here also resets _isEnding, which lets a later
    // Initialize try again.
    if (!co_await RequestToRemoveStaff::Request(Json::Write(std::pair{_type, id})) || Item().current != id)
        co_return;
    LocalNotificationManager::Ins().Warning("قرارداد شما با  " + StaffSmallItem::Of(_type, id).staffName +
                                            "  پایان یافت!");
    DataManager_Staff::RemoveStaff(_type);
}
