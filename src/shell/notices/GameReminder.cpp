/*
 * Schedules a week of reminders about the user's next match when the application loses focus.
 * `Start` prepares the permission and the channel, and the focus listener calls `Set` until one
 * call has found an opponent. From then on `_isDone` blocks further scheduling for as long as this
 * object lives. Each reminder draws its title and its text separately, so the two combine freely.
 */
#include "shell/notices/GameReminder.h"

#include "core/data/DataManager.h"
#include "core/util/Utilities.h"
#include "engine/platform/Platform.h"
#include "engine/services/Notifications.h"
#include "season/flow/SeasonManager.h"
#include "season/reference/TeamDataHolder.h"

namespace {

constexpr auto Permission = "android.permission.POST_NOTIFICATIONS";
constexpr auto ChannelId = "game_notifications";
constexpr int HighImportance = 4;

constexpr int ReminderCount = 7;
constexpr TimeSpan FirstDelay = TimeSpan::Hours(2);

constexpr std::array Titles{
    "⚽ تیمت آماده است، رئیس!",     "⚽ حریف منتظر رحم و مروت نیست!", "⚽ وقت انتقامه! 😤",
    "⚽ فرصت طلایی برای صدرنشینی!", "⚽ بازی بزرگ شروع شد! 🚀",
};

/// %1 is the user's club and %2 the opponent.
constexpr std::array Messages{
    "سوت بازی زده شد! ⚽ تیم *%1* مقابل *%2* صف‌آرایی کرده. بیا و نشون بده که مربی بزرگی هستی!",
    "*%2* اومده که ۳ امتیازو ببره، ولی ما اینجاییم که نذاریم! 😈 تیمت *%1* منتظر دستوراتته، آماده‌ای؟",
    "دفعه قبل *%2* شکستتون داد، ولی این بار چی؟ وقتشه با *%1* جبران کنی! بیا و تیمو هدایت کن!",
    "*%1* فقط یه برد تا صدر جدول فاصله داره! 🏆 *%2* نمی‌خواد تسلیم بشه، ولی ما عقب نمی‌کشیم! بزن بریم!",
    "*%1* در حساس‌ترین بازی فصل برابر *%2*! استادیوم پر از تماشاچیه، همه منتظرن ببینن چی می‌شه! می‌ای؟",
};

QString GetTitle()
{
    return Titles.at(Utilities::Random(0, Count(Titles) - 1));
}

QString GetMessage(const QString& teamName, const QString& opTeamName)
{
    // Both names go in with one call, so a %2 inside the first club's name is not taken for a
    // placeholder.
    return QString(Messages.at(Utilities::Random(0, Count(Messages) - 1))).arg(teamName, opTeamName);
}

void ScheduleCustom(DateTime time, const QString& teamName, const QString& opTeamName)
{
    Notifications::Schedule({
        .channel = ChannelId,
        .title = GetTitle(),
        .text = GetMessage(teamName, opTeamName),
        .smallIcon = "icon_small",
        .largeIcon = "icon_large",
        .fireTime = time,
    });
}

} // namespace

GameReminder::GameReminder()
{
    Listen(Platform::OnApplicationFocus, [this](bool hasFocus) {
        if (!hasFocus && !_isDone)
            Set();
    });
}

void GameReminder::Start()
{
    if (!Notifications::HasPermission(Permission))
        Notifications::RequestPermission(Permission);
    // Android 8 and later show no notification whose channel is not registered.
    Notifications::RegisterChannel(
        {ChannelId, "Game Notifications", "اطلاعیه‌های بازی", HighImportance});
}

void GameReminder::Set()
{
    // Comes before the checks, so reminders left from an earlier run go away even if no new ones
    // can be scheduled.
    Notifications::CancelAll();
    // The season is asked only once the data is ready. Without a match or an opponent `_isDone`
    // stays false, and the next loss of focus tries again.
    const auto match = DataManager::IsDataReady ? SeasonManager::Ins().NextUserMatch() : std::nullopt;
    const auto opponent = match ? match->Opponent() : nullptr;
    if (!opponent)
        return;

    // Leaving at 10:00 gives reminders at 12:00 on that day and on the six days after it.
    const DateTime first = Utilities::GetCurTime() + FirstDelay;
    for (int day = 0; day < ReminderCount; ++day)
        ScheduleCustom(first + TimeSpan::Days(day), DataManager::data->team.teamName,
                       TeamDataHolder::GetTeamNameFa(opponent->TeamId));
    _isDone = true;
}
