#include "club/stadium/StadiumTicketPrice.h"

#include "club/stadium/FanbaseManager.h"
#include "club/stadium/StadiumDetailManager.h"

namespace {

QString People(const QString& title, float count)
{
    return QString("%1:  <color=white>%2 نفر</color>").arg(title).arg(static_cast<int>(count));
}

} // namespace

StadiumTicketPrice::StadiumTicketPrice()
{
    Listen(StadiumDetailManager::OnReciveData, &StadiumTicketPrice::Initialize);
}

void StadiumTicketPrice::Initialize(const StadiumItem& owned, const StadiumDataModel& entry)
{
    const int fanbase = FanbaseManager::Ins().Fanbase();
    const StadiumCrowd crowd = StadiumRules::GetCrowd(owned, entry, fanbase);
    view = {
        .ticketPrice = QString::number(StadiumRules::TicketIncome(entry)),
        .impactPercentage = "میزان رضایت تماشاگران: <color=white>100 درصد</color>",
        .totalAttendancePerGame = People("تعداد تماشاگران هر بازی", FanbaseRules::Attendance(fanbase)),
        .totalAttendance = People("تعداد تماشاگران با توجه به ظرفیت ورزشگاه", crowd.spectators),
        .totalParking = People("تعداد ورودی پارکینگ", crowd.parkingEntries),
        .totalShop = People("تعداد خریداران فروشگاه", crowd.shopBuyers),
        .income = crowd.income,
        .coin = crowd.income.Coin(),
    };
}
