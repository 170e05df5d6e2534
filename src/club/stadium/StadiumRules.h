#pragma once

#include "club/stadium/StadiumCatalogue.h"
#include "core/model/Facility.h"

/// The coins that one home match brings in.
struct StadiumIncome {
    int attendance = 0;
    int parking = 0;
    int shop = 0;
    int sponser = 0;

    int Coin() const { return attendance + parking + shop + sponser; }
};
BOOST_DESCRIBE_STRUCT(StadiumIncome, (), (attendance, parking, shop, sponser))

/// Who comes to a home match, and what they pay.
struct StadiumCrowd {
    float spectators = 0;
    float parkingEntries = 0;
    float shopBuyers = 0;
    StadiumIncome income;
};

/// What a stadium's facilities cost, give and earn. Every step is in single precision, in the order written.
namespace StadiumRules {

inline constexpr int MaxLevel = 5;

/// The coins that raise a facility from `level` to the next.
int UpgradePrice(const StadiumDataModel& stadium, StadiumMenuType facility, int level);

/// The share of a top-level figure that a level gives.
float AtLevel(float best, int level);

float CurrentCapacity(const StadiumItem& owned, const StadiumDataModel& stadium);

/// The coins that one spectator pays.
float TicketIncome(const StadiumDataModel& stadium);

StadiumCrowd GetCrowd(const StadiumItem& owned, const StadiumDataModel& stadium, int fanbase);

// These describe the home stadium, and are zero when the catalogue lacks it.
StadiumIncome HomeIncome(const Stadium& stadiums, int fanbase);
/// The pitch's stamina bonus, in whole percent.
int HomePitchQuality(const Stadium& stadiums);

} // namespace StadiumRules
