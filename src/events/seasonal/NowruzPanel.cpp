#include "events/seasonal/NowruzPanel.h"

#include "core/config/GameValues.h"
#include "core/data/DataManager.h"
#include "core/util/GameClock.h"
#include "engine/time/PersianDate.h"
#include "shell/notices/LocalNotificationManager.h"

namespace {

constexpr int CountedDownTaps = 3;

// The New Year falls on the first of Farvardin. Its season runs from the middle of Esfand, when the shopping starts,
// to the thirteenth of Farvardin, the last day of the holidays.
constexpr int Esfand = 12;
constexpr int FirstDayBefore = 15;
constexpr int Farvardin = 1;
constexpr int LastDayAfter = 13;

} // namespace

NowruzPanel::NowruzPanel()
{
    Listen(DataManager::OnDataReady, &NowruzPanel::Initialize);
}

bool NowruzPanel::IsInSeason(DateTime moment)
{
    const PersianDate date = PersianDate::From(moment);
    return (date.month == Esfand && date.day >= FirstDayBefore) ||
           (date.month == Farvardin && date.day <= LastDayAfter);
}

void NowruzPanel::Initialize()
{
    const GameValues& values = GameValues::Get();
    const bool inSeason = IsInSeason(GameClock::Now());
    view = {.panels = inSeason && values.nowruzActive,
            .main = inSeason && values.minigameBannerActive,
            .icon = values.minigameBannerUrl};
}

void NowruzPanel::ShowCode()
{
    if (!view.main)
        return;
    const GameValues& values = GameValues::Get();
    const int tapsLeft = values.minigameCounter - ++_counter;
    if (tapsLeft <= CountedDownTaps)
        LocalNotificationManager::Ins().Success(tapsLeft > 0 ? QString::number(tapsLeft) : values.minigameRewardCode);
}
