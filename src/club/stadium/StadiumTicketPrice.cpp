/*
 * Runs the ticket price slider and the crowd forecast beside it. Initialize fills both for the
 * stadium that StadiumDetailManager announces, OnValueChange tracks the slider, and
 * SubmitTicketPrice stores its position. The forecast uses StadiumRules::GetCrowd, as the home
 * income does, so both follow the same formula.
 */
#include "club/stadium/StadiumTicketPrice.h"

#include "club/stadium/FanbaseManager.h"
#include "club/stadium/StadiumDetailManager.h"
#include "core/data/DataManager_Facility.h"

namespace {

QString WithWhole(const QString& text, float figure)
{
    // Truncates and does not round: 150.9 is shown as 150.
    return text.arg(static_cast<int>(figure));
}

} // namespace

StadiumTicketPrice::StadiumTicketPrice()
{
    Listen(StadiumDetailManager::OnReciveData, &StadiumTicketPrice::Initialize);
}

void StadiumTicketPrice::OnValueChange(int level)
{
    // With a stored price of 3, a value of 9 becomes 5 and enables submit; going back to 3
    // disables it. Without an owned record submit stays off. The range also keeps the later cast
    // to one byte lossless.
    view.priceSlider = std::clamp(level, 1, StadiumRules::MaxLevel);
    const StadiumItem* owned = StadiumManager::FindOwned(_stadiumId);
    view.submit = owned && owned->ticketPrice != view.priceSlider;
}

void StadiumTicketPrice::SubmitTicketPrice()
{
    DataManager_Facility::StadiumTicketPrice(_stadiumId, static_cast<std::uint8_t>(view.priceSlider));
    view.submit = false;
}

void StadiumTicketPrice::Initialize(const StadiumItem& owned, const StadiumDataModel& entry)
{
    _stadiumId = owned.id;
    const int fanbase = FanbaseManager::Ins().Fanbase();
    const StadiumCrowd crowd = StadiumRules::GetCrowd(owned, entry, fanbase);
    // Replaces the whole view, so fields not named here, such as submit, fall back to their
    // defaults and a pending slider change is dropped.
    view = {
        .priceSlider = owned.ticketPrice,
        .ticketPrice = QString::number(StadiumRules::TicketIncome(entry)),
        .impactPercentage = "میزان رضایت تماشاگران: <color=white>100 درصد</color>",
        .totalAttendancePerGame =
            WithWhole("تعداد تماشاگران هر بازی:  <color=white>%1 نفر</color>", FanbaseRules::Attendance(fanbase)),
        .totalAttendance =
            WithWhole("تعداد تماشاگران با توجه به ظرفیت ورزشگاه:  <color=white>%1 نفر</color>", crowd.spectators),
        .totalParking = WithWhole("تعداد ورودی پارکینگ:  <color=white>%1 نفر</color>", crowd.parkingEntries),
        .totalShop = WithWhole("تعداد خریداران فروشگاه:  <color=white>%1 نفر</color>", crowd.shopBuyers),
        .income = crowd.income,
        .coin = crowd.income.Coin(),
    };
}
