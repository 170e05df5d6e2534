/*
 * Reaches stadium levels and staff slots by enum value, through tables of member pointers that the
 * const and mutable operators share.
 */
#include "core/model/Facility.h"

namespace {

// In the order of StadiumMenuType and of StaffType.
constexpr std::array Levels{&StadiumItem::pitchQuality, &StadiumItem::ticketPrice, &StadiumItem::capacity,
                            &StadiumItem::parking,      &StadiumItem::shop,        &StadiumItem::sponser};
constexpr std::array Slots{&Staff::headCoach, &Staff::trainingCoach, &Staff::doctor, &Staff::analyst,
                           &Staff::psychologist};

} // namespace

std::uint8_t& StadiumItem::operator[](StadiumMenuType type)
{
    // `at` throws for a value past the table. Value 2 reaches `capacity`, whatever the order of
    // the struct's members.
    return this->*Levels.at(std::size_t(type));
}

std::uint8_t StadiumItem::operator[](StadiumMenuType type) const
{
    return this->*Levels.at(std::size_t(type));
}

StaffItem& Staff::operator[](StaffType type)
{
    return this->*Slots.at(std::size_t(type));
}

const StaffItem& Staff::operator[](StaffType type) const
{
    return this->*Slots.at(std::size_t(type));
}
