#include "server/handlers/Handlers.h"

#include "core/config/GameValues.h"
#include "match/analysis/AnalyzePrices.h"
#include "net/records/JobRequest.h"
#include "server/Wallet.h"

// The analyses themselves are kept on the device; the server only takes their price.

namespace {

QString StartAnalysis(Call& call)
{
    const AnalyzeType level = Required(EnumParser<AnalyzeType>::TryParse(call.Payload<QString>()));
    Wallet::Charge(call.Caller(), ResourceType::AnalyzeToken, AnalyzePrices::InitialCost(level));
    return Wallet::Reply(call.Caller());
}

QString FinishAnalysis(Call& call)
{
    const double secondsLeft = call.Payload<JobRequest<double>>().value;
    Wallet::Charge(call.Caller(), ResourceType::Gem, AnalyzePrices::FinishCost(secondsLeft));
    return Wallet::Reply(call.Caller());
}

QString ClaimFreeToken(Call& call)
{
    std::int64_t& due = call.Caller().gameTimers->freeAnalyzeTokenTime;
    Require(due <= call.now.ticks, "زمان برداشت توکن رایگان فرا نرسیده است.");
    due = (call.now + TimeSpan::Minutes(GameValues::Get().freeAnalyzeTokenTime)).ticks;
    Wallet::Credit(call.Caller(), ResourceType::AnalyzeToken, 1);
    return Wallet::Reply(call.Caller());
}

} // namespace

void AddAnalysisHandlers(HandlerTable& table)
{
    table.Add("RequestToStartAanalyze", StartAnalysis);
    table.Add("RequestToForceFinishAanalyze", FinishAnalysis);
    table.Add("RequestToUpdateFreeAnalyzeTokenTime", ClaimFreeToken);
}
