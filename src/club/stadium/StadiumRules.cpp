/*
 * Works out upgrade prices and the income of a home match from catalogue figures and owned levels.
 * GetCrowd goes from fans to spectators, from them to cars and shop buyers, and from those to
 * coins. HomeIncome and HomePitchQuality apply the same scaling to the current stadium. Figures
 * stay in float until the final cast, which drops fractions.
 */
#include "club/stadium/StadiumRules.h"

#include "club/stadium/FanbaseRules.h"
#include "engine/base/Lists.h"

namespace {

constexpr float TicketDivisor = 750;
constexpr float ParkingShare = 0.04f;
constexpr float ShopShare = 0.03f;
constexpr float TicketsPerCar = 4;
constexpr float TicketsPerSale = 5;

/// In the order of `StadiumMenuType`.
constexpr std::array PriceDivisors{13, 12, 12, 14, 16, 13};

const StadiumItem* FindHome(const Stadium& stadiums)
{
    return FindBy(stadiums.list, &StadiumItem::id, stadiums.current);
}

int PriceMultiplier(StadiumMenuType facility, int level)
{
    // A higher level means a smaller divisor and so a dearer step. With divisor 13, a stadium of
    // 1,200,000 asks 100,000 at level 1 and 133,333 at level 4. The cap on level keeps the
    // smallest divisor at 7, well away from zero. The enum value is the index, so a new facility
    // needs its own entry, or `at` throws.
    return PriceDivisors.at(static_cast<int>(facility)) - std::min(level, StadiumRules::MaxLevel);
}

float FinalAttendance(const StadiumItem& owned, const StadiumDataModel& stadium, int fanbase)
{
    return std::min(FanbaseRules::Attendance(fanbase), StadiumRules::CurrentCapacity(owned, stadium));
}

float Visitors(float interested, int level)
{
    // From level 0 to MaxLevel the scaled figure decides; the cap stops a higher level from
    // yielding more visitors than are interested.
    return std::min(interested, StadiumRules::AtLevel(interested, level));
}

} // namespace

int StadiumRules::UpgradePrice(const StadiumDataModel& stadium, StadiumMenuType facility, int level)
{
    return stadium.price / PriceMultiplier(facility, level);
}

float StadiumRules::AtLevel(float best, int level)
{
    // A top figure of 1000 gives 400 at level 2 and nothing at level 0. Level is not limited here,
    // so one above MaxLevel exceeds best.
    return best / MaxLevel * static_cast<float>(level);
}

float StadiumRules::CurrentCapacity(const StadiumItem& owned, const StadiumDataModel& stadium)
{
    return AtLevel(stadium.capacity, owned.capacity);
}

float StadiumRules::TicketIncome(const StadiumDataModel& stadium)
{
    return stadium.ticketPrice / TicketDivisor;
}

// Level counts twice for parking and shop: in the number of visitors and again in what they bring.
// Take 10,000 fans, 2000 open seats, ticketPrice 1500 and parking level 3. Of 3000 interested fans
// 2000 get in, and a ticket is 1500 / 750 = 2. 80 cars shrink to 48, worth 48 * 8 = 384, and level
// 3 leaves 230.
StadiumCrowd StadiumRules::GetCrowd(const StadiumItem& owned, const StadiumDataModel& stadium, int fanbase)
{
    const float ticket = TicketIncome(stadium);
    const float spectators = FinalAttendance(owned, stadium, fanbase);
    const float cars = Visitors(spectators * ParkingShare, owned.parking);
    const float buyers = Visitors(spectators * ShopShare, owned.shop);
    const StadiumIncome income{
        .attendance = static_cast<int>(spectators * ticket),
        .parking = static_cast<int>(AtLevel(cars * (TicketsPerCar * ticket), owned.parking)),
        .shop = static_cast<int>(AtLevel(buyers * (TicketsPerSale * ticket), owned.shop)),
        .sponser = static_cast<int>(AtLevel(stadium.sponserIncome, owned.sponser)),
    };
    return {.spectators = spectators, .parkingEntries = cars, .shopBuyers = buyers, .income = income};
}

StadiumIncome StadiumRules::HomeIncome(const Stadium& stadiums, int fanbase)
{
    const StadiumItem* owned = FindHome(stadiums);
    const StadiumDataModel* stadium = StadiumCatalogue::Find(stadiums.current);
    // Both lookups can fail on their own: the account may have no record for the current id, or
    // the catalogue no entry.
    return owned && stadium ? GetCrowd(*owned, *stadium, fanbase).income : StadiumIncome{};
}

int StadiumRules::HomePitchQuality(const Stadium& stadiums)
{
    const StadiumItem* owned = FindHome(stadiums);
    const StadiumDataModel* stadium = StadiumCatalogue::Find(stadiums.current);
    return owned && stadium ? static_cast<int>(AtLevel(stadium->staminaMul, owned->pitchQuality)) : 0;
}
