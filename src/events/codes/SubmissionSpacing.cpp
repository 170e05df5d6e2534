/*
 * Holds the moment at which the current wait ends, which a passed try sets ten seconds ahead.
 */
#include "events/codes/SubmissionSpacing.h"

#include "core/util/Utilities.h"
#include "shell/notices/LocalNotificationManager.h"

namespace {

constexpr TimeSpan Spacing = TimeSpan::Seconds(10);

} // namespace

bool SubmissionSpacing::TryPass()
{
    const DateTime now = Utilities::GetCurTime();
    if (_time > now) {
        // The cast drops the fraction: 9.7 seconds left are shown as 9, and the last part-second
        // as 0.
        const auto secondsLeft = static_cast<int>((_time - now).TotalSeconds());
        LocalNotificationManager::Ins().Error(QString("لطفا %1 ثانیه دیگر امتحان کنید").arg(secondsLeft));
        return false;
    }
    // Only a pass moves the time, so refused tries don't lengthen the wait.
    _time = now + Spacing;
    return true;
}

bool SubmissionSpacing::IsWaiting() const
{
    return _time > Utilities::GetCurTime();
}
