/*
 * Builds the badge of a staff member from the catalogue entry and the portrait for its id.
 */
#include "club/staff/StaffSmallItem.h"

#include "club/staff/StaffCatalogue.h"
#include "club/staff/StaffHelper.h"

StaffSmallItem StaffSmallItem::Of(StaffType type, const QString& id)
{
    // Kinds after Doctor must stop here, since GetIcon would treat them as doctors.
    if (type > StaffType::Doctor)
        return {};
    const StaffDetails* found = StaffCatalogue::GetStaffById(type, id);
    const StaffDetails offer = found ? *found : StaffDetails{};
    return {StaffHelper::GetIcon(type, id), offer.name_fa, offer.CardTypeColor()};
}

StaffSmallItem StaffSmallItem::Of(const QString& typeName, const QString& id)
{
    return Of(EnumParser<StaffType>::Parse(typeName), id);
}
