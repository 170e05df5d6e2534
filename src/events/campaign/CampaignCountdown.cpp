/*
 * Chains two counts on one countdown: when the count to the start finishes, it starts the count to
 * the end.
 */
#include "events/campaign/CampaignCountdown.h"

#include "core/util/Utilities.h"

void CampaignCountdown::Start(const CampaignDto& campaign, std::function<void(const QString&)> show)
{
    const auto showAfter = [show](const QString& prefix) {
        return [show, prefix](double seconds) { show(prefix + Utilities::ConvertTimeToDay_Semi(seconds)); };
    };
    // Takes `end` by value, because this runs long after `campaign` may be gone.
    const auto countToEnd = [this, show, showAfter, end = campaign.expireTime] {
        _countdown.Start(end, showAfter("پایان ماموریت در "), [show] { show(EndedText); });
    };
    _countdown.Start(std::min(campaign.startTime, campaign.expireTime), showAfter("شروع ماموریت در "), countToEnd);
}
