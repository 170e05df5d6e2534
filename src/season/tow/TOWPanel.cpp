/*
 * Fills the panel's view in two stages: the constructor only subscribes, and once the
 * configuration response arrives Initialize writes the team's texts and starts the countdown,
 * whose callback writes the end label.
 */
#include "season/tow/TOWPanel.h"

#include "core/util/Utilities.h"
#include "season/reference/TOW.h"
#include "season/reference/TeamDataHolder.h"
#include "shell/startup/ConfigManager.h"

namespace {

// Must agree with the 5 written out in the Description's example, which no placeholder fills.
constexpr int PlayersInExample = 5;

constexpr auto Description =
    "اگه بازیکن‌های «تیم هفته» رو تو ترکیب اصلیت بذاری، قدرت تیمت بیشتر می‌شه!<br>"
    "به ازای هر بازیکن از تیم هفته، %1٪ قدرت ترکیبت افزایش پیدا می‌کنه.<br>"
    "مثلاً اگه 5 تا از بازیکن‌های تیم هفته رو داشته باشی، قدرت تیمت %2٪ بیشتر می‌شه.<br>"
    "⏱ یادت نره تیم هفته هر از چند وقت یه بار تغییر می‌کنه، پس حواست باشه بهترین‌ها رو از دست ندی!";

} // namespace

TOWPanel::TOWPanel()
{
    Listen(ConfigManager::OnResponse, &TOWPanel::Initialize);
}

void TOWPanel::Initialize()
{
    view.logo = TeamDataHolder::GetLogo(TOW::team);
    view.teamName = TeamDataHolder::GetTeamNameFa(TOW::team);
    // The first arg replaces %1 and the second %2: a percent of 2 gives 2 and 10.
    view.description = QString(Description).arg(TOW::percent).arg(TOW::percent * PlayersInExample);
    _countdown.Start(TOW::endTime, [this](double secondsLeft) { TimerHandler(secondsLeft); });
}

void TOWPanel::TimerHandler(double secondsLeft)
{
    view.endLabel = "پایان در: " + Utilities::ConvertTimeToDay_Semi(secondsLeft);
}
