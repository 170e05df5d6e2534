#include "events/campaign/CampaignDto.h"
#include "server/handlers/Handlers.h"

namespace {

QString ReportProgress(Call& call)
{
    const auto report = call.Payload<CampaignCollectionItem>();
    Require(report.conditionTarget >= 0);
    const OrderedMap<CampaignDto> campaigns = call.config.campaign.Entries<CampaignDto>();
    const auto* entry =
        FindIf(campaigns, [&](const auto& each) { return each.second.campaignId == report.campaignId; });

    // A campaign that ended while the game was open is no reason to show the user an error.
    if (!entry)
        return Json::Write(CampaignReportReply{});
    return Json::Write(entry->second.Advance(*call.Caller().campaign, report.conditionTarget, call.now));
}

} // namespace

void AddCampaignProgressHandlers(HandlerTable& table)
{
    table.Listen(table.OnStart, [](Call& call) { call.config.campaign.Entries<CampaignDto>(); });
    table.Add("RequestToUpdateCampaignConditionTarget", ReportProgress);
}
