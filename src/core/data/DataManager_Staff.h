#pragma once

#include "core/model/Facility.h"

/// Changes of the staff, made after the server has accepted them.
class DataManager_Staff {
public:
    static StaffItem& Current(StaffType staffType);

    /// Lengthens the contract of a member who is already owned. It never puts anyone on duty.
    static void BuyStaff(StaffType staffType, const QString& headcoachId, int contractLen);

    static void SelectStaff(StaffType staffType, const QString& headcoachId);

    /// Lets the member on duty go.
    static void RemoveStaff(StaffType staffType);

    /// Announces contracts that the caller has changed in place.
    static void UseStaff();
};
