#pragma once

#include "core/util/Countdown.h"
#include "events/campaign/CampaignDto.h"

/// Counts to a campaign's start and then to its end, in words.
class CampaignCountdown {
public:
    static constexpr auto EndedText = "ماموریت پایان یافت";

    /// `show` gets the text at once, and again every second.
    void Start(const CampaignDto& campaign, std::function<void(const QString&)> show);
    void Stop() { _countdown.Stop(); }

private:
    Countdown _countdown;
};
