/*
 * Turns a stadium's facilities into texts and bar lengths. TopFigure gives the value at the
 * highest level; Best shows it as it is, and Current scales it down to the owned level. Fill
 * divides by one fixed figure per facility, which makes bars of different stadiums comparable.
 */
#include "club/stadium/StadiumStatsItem.h"

#include "club/stadium/StadiumRules.h"

namespace {

constexpr float CarsPerSeat = 0.02f;
constexpr float SalesPerSeat = 0.01f;

/// The figure that fills a bar, in the order of `StadiumMenuType`.
constexpr std::array<float, 6> FullBars{50, 150, 120'000, 2600, 1300, 350};

float Fill(StadiumMenuType menuType, float figure)
{
    // Not limited to 1: a figure above its FullBars entry gives a longer bar. A facility without
    // an entry makes `at` throw.
    return figure / FullBars.at(static_cast<int>(menuType));
}

/// What the facility gives at its top level in a stadium with this many seats.
float TopFigure(StadiumMenuType menuType, const StadiumDataModel& entry, float seats)
{
    switch (menuType) {
    case StadiumMenuType::PitchQuality:
        return entry.staminaMul;
    case StadiumMenuType::TicketPrice:
        return entry.ticketPrice;
    case StadiumMenuType::Capacity:
        return entry.capacity;
    case StadiumMenuType::Parking:
        return seats * CarsPerSeat;
    case StadiumMenuType::Shop:
        return seats * SalesPerSeat;
    case StadiumMenuType::Sponser:
        return entry.sponserIncome;
    }
    return 0;
}

QString FigureText(StadiumMenuType menuType, float figure)
{
    // People, cars, sales and sponsor income are cut to whole numbers; pitch quality and ticket
    // price take the default branch and keep their fraction.
    const QString whole = QString::number(static_cast<int>(figure));
    switch (menuType) {
    case StadiumMenuType::Capacity:
        return whole + " نفر";
    case StadiumMenuType::Parking:
        return whole + " ماشین";
    case StadiumMenuType::Shop:
        return whole + " فروش";
    case StadiumMenuType::Sponser:
        return whole;
    default:
        return QString::number(figure);
    }
}

} // namespace

StadiumStatsItem StadiumStatsItem::Best(StadiumMenuType menuType, const StadiumDataModel& entry)
{
    const float best = TopFigure(menuType, entry, entry.capacity);
    // The buy panel has no separate impact lines, so the pitch gets its whole sentence here.
    // Current gives the bare number, because StadiumDetailBase::Of adds the sentence to impacts.
    const QString text = menuType == StadiumMenuType::PitchQuality ? StaminaText(best) : FigureText(menuType, best);
    return {menuType, text, Fill(menuType, best), Fill(menuType, best)};
}

StadiumStatsItem StadiumStatsItem::Current(StadiumMenuType menuType, const StadiumDataModel& entry,
                                           const StadiumItem& owned)
{
    // Parking and shop depend on the seats open now, so the capacity level counts as well. With
    // 50,000 seats at capacity level 2, 20,000 are open and allow 400 cars; parking level 3 leaves
    // 240.
    const float top = TopFigure(menuType, entry, StadiumRules::CurrentCapacity(owned, entry));
    const float current = StadiumRules::AtLevel(top, owned[menuType]);
    // fillMax comes from Best, which uses full capacity, so it does not move when the owned levels
    // change.
    return {menuType, FigureText(menuType, current), Best(menuType, entry).fillMax, Fill(menuType, current)};
}

QString StadiumStatsItem::StaminaText(float percent)
{
    return QString("افزایش انرژی:  <color=white>%1 درصد").arg(percent);
}
