/*
 * Edits the contracts and the member on duty of one staff slot, then announces the whole staff
 * through `UseStaff`. `Current` returns a reference into `DataManager::data`, so a change made
 * through it is stored at once but stays unannounced until `UseStaff` runs.
 */
#include "core/data/DataManager_Staff.h"

#include "core/data/DataManager.h"

StaffItem& DataManager_Staff::Current(StaffType staffType)
{
    return DataManager::data->facility.staff[staffType];
}

void DataManager_Staff::BuyStaff(StaffType staffType, const QString& headcoachId, int contractLen)
{
    auto& contracts = Current(staffType).list;
    contracts.SetValue(headcoachId, contracts.GetValue(headcoachId) + contractLen);
    UseStaff();
}

void DataManager_Staff::SelectStaff(StaffType staffType, const QString& headcoachId)
{
    Current(staffType).current = headcoachId;
    UseStaff();
}

void DataManager_Staff::RemoveStaff(StaffType staffType)
{
    StaffItem& slot = Current(staffType);
    // The key is read from `current`, so the contract has to go before the slot is set to
    // `NoStaffId`.
    slot.list.RemoveByKey(slot.current);
    slot.current = NoStaffId;
    UseStaff();
}

void DataManager_Staff::UseStaff()
{
    DataManager::OnReciveStaff.Raise(DataManager::data->facility.staff);
}
