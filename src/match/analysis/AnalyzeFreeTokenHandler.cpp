/*
 * Runs a countdown to the next free token and rewrites the card's view from the seconds left. The
 * arrival of the timers starts it, and a claim that the server answers with a wallet starts it
 * again. The ready event goes out as false at each start and as true when the countdown ends.
 */
#include "match/analysis/AnalyzeFreeTokenHandler.h"

#include "core/config/GameValues.h"
#include "core/data/DataManager.h"
#include "core/data/DataManager_GameTimers.h"
#include "core/data/DataManager_Resources.h"
#include "core/util/Utilities.h"
#include "engine/base/Maths.h"
#include "events/campaign/DataManager_Campaign.h"
#include "net/requests/Requests.h"

namespace {

TimeSpan Interval()
{
    return TimeSpan::Minutes(GameValues::Get().freeAnalyzeTokenTime);
}

} // namespace

AnalyzeFreeTokenHandler::AnalyzeFreeTokenHandler()
{
    Listen(DataManager::OnReciveTimers, &AnalyzeFreeTokenHandler::Initialize);
}

Task<> AnalyzeFreeTokenHandler::Claim()
{
    if (!DataManager_GameTimers::CheckTimer())
        co_return;
    const JobRequest job{1, "", (Utilities::GetCurTime() + Interval()).ticks};
    const auto wallet = co_await RequestToUpdateFreeAnalyzeTokenTime::RequestRes(Json::Write(job));
    // Without a wallet nothing is changed here, and the card stays as it was.
    if (!wallet)
        co_return;
    DataManager_GameTimers::SetAnalyzeTimer();
    DataManager_Resources::Sync(*wallet);
    Initialize();
    co_await DataManager_Campaign::UpdateCondition(CampaignConditionType::CollectFreeAnalyzeToken, 1);
}

void AnalyzeFreeTokenHandler::Initialize()
{
    OnFreeTokenReady.Raise(false);
    _countdown.Start(DataManager::data->timers.freeAnalyzeTokenTime,
                     std::bind_front(&AnalyzeFreeTokenHandler::Handler, this), [this] { ShowReady(); });
}

void AnalyzeFreeTokenHandler::Handler(double secondsLeft)
{
    // The share of the interval still to wait. With a quarter of it left, this is 0.25 and the
    // fill 0.75.
    const float waiting =
        InverseLerp(0, static_cast<float>(Interval().TotalSeconds()), static_cast<float>(secondsLeft));
    view = {.timerTxt = Utilities::ConvertTimeToDay_Semi(secondsLeft), .claimButton = false, .fill = 1 - waiting};
}

void AnalyzeFreeTokenHandler::ShowReady()
{
    view = {.timerTxt = "برداشت!", .claimButton = true, .fill = 1};
    OnFreeTokenReady.Raise(true);
}
