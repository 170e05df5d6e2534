#pragma once

#include "core/model/ClubEnums.h"
#include "core/util/DictionaryWrapper.h"

inline const QString StartingStadiumId = "Khaki";

/// The id that an empty staff slot holds.
inline const QString NoStaffId = "default";

/// An owned stadium with the levels of its facilities.
struct StadiumItem {
    QString id;
    std::uint8_t capacity = 1;
    std::uint8_t parking = 1;
    std::uint8_t pitchQuality = 1;
    std::uint8_t sponser = 1;
    std::uint8_t ticketPrice = 1;
    std::uint8_t shop = 1;

    std::uint8_t& operator[](StadiumMenuType type);
    std::uint8_t operator[](StadiumMenuType type) const;
};
BOOST_DESCRIBE_STRUCT(StadiumItem, (), (id, capacity, parking, pitchQuality, sponser, ticketPrice, shop))

struct Stadium {
    QString current = StartingStadiumId;
    std::vector<StadiumItem> list = {StadiumItem{.id = StartingStadiumId}};
};
BOOST_DESCRIBE_STRUCT(Stadium, (), (current, list))

/// A staff slot: who is on duty, and the matches left on each contract.
struct StaffItem {
    QString current = NoStaffId;
    DictionaryWrapper<QString, int> list;

    /// Whether nobody is on duty.
    bool IsDefault() const { return current.isEmpty() || current.toLower() == NoStaffId; }
    int GetCurrentDuration() const { return list.GetValue(current, 0); }
};
BOOST_DESCRIBE_STRUCT(StaffItem, (), (current, list))

struct Staff {
    StaffItem headCoach;
    StaffItem trainingCoach;
    StaffItem doctor;
    StaffItem analyst;
    StaffItem psychologist;

    StaffItem& operator[](StaffType type);
    const StaffItem& operator[](StaffType type) const;
};
BOOST_DESCRIBE_STRUCT(Staff, (), (headCoach, trainingCoach, doctor, analyst, psychologist))

struct EquipmentsItem {
    QString current;
    DictionaryWrapper<QString, std::uint8_t> list;
};
BOOST_DESCRIBE_STRUCT(EquipmentsItem, (), (current, list))

/// Kept on the device only.
struct Equipments {
    EquipmentsItem gym;
};
BOOST_DESCRIBE_STRUCT(Equipments, (), (gym))

struct Facility {
    Stadium stadium;
    Staff staff;
    Equipments equipments;
};
BOOST_DESCRIBE_STRUCT(Facility, (), (stadium, staff, equipments))
