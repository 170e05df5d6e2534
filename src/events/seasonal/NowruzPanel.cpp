#include "events/seasonal/NowruzPanel.h"

#include "core/config/GameValues.h"
#include "core/data/DataManager.h"
#include "core/util/GameClock.h"
#include "core/util/Utilities.h"
#include "engine/tasks/Wait.h"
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

/// The day in Iran at that moment.
PersianDate InIran(DateTime moment)
{
    return PersianDate::From(moment + Utilities::IranOffset);
}

/// The moment at which the day begins in Iran.
DateTime MidnightInIran(PersianDate day)
{
    return day.Midnight() - Utilities::IranOffset;
}

} // namespace

NowruzPanel::NowruzPanel()
{
    Listen(DataManager::OnDataReady, &NowruzPanel::Initialize);
}

bool NowruzPanel::IsInSeason(DateTime moment)
{
    const PersianDate date = InIran(moment);
    return (date.month == Esfand && date.day >= FirstDayBefore) ||
           (date.month == Farvardin && date.day <= LastDayAfter);
}

DateTime NowruzPanel::NextChange(DateTime moment)
{
    const PersianDate today = InIran(moment);
    if (!IsInSeason(moment))
        return MidnightInIran({today.year, Esfand, FirstDayBefore});
    const int newYear = today.month == Esfand ? today.year + 1 : today.year;
    return MidnightInIran({newYear, Farvardin, LastDayAfter + 1});
}

void NowruzPanel::Initialize()
{
    _season.Replace(FollowSeason());
}

void NowruzPanel::Show()
{
    const GameValues& values = GameValues::Get();
    const bool inSeason = IsInSeason(GameClock::Now());
    view = {.panels = inSeason && values.nowruzActive,
            .main = inSeason && values.minigameBannerActive,
            .icon = values.minigameBannerUrl};
}

Task<> NowruzPanel::FollowSeason()
{
    while (true) {
        Show();
        const DateTime change = NextChange(GameClock::Now());
        // Nothing but a new reading of the clock can bring the change sooner, so the frames until then may sleep.
        const double secondsLeft = (change - GameClock::Now()).TotalSeconds();
        co_await WaitUntil([change] { return GameClock::Now() >= change; }, FrameLoop::RealTime() + secondsLeft);
    }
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
