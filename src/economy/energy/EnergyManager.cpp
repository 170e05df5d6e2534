#include "economy/energy/EnergyManager.h"

#include "core/config/GameValues.h"
#include "core/data/DataManager.h"
#include "core/data/DataManager_Resources.h"
#include "core/util/Utilities.h"
#include "economy/energy/EnergyReply.h"
#include "net/requests/Requests.h"
#include "shell/navigation/CanvasManager.h"

namespace {

constexpr int LowEnergy = 3;

/// Minutes first, for a label that runs left to right.
QString ClockText(double seconds)
{
    QStringList fields = Utilities::ConvertTimeToDay_SemiNoneString(seconds).split(':');
    std::ranges::reverse(fields);
    return fields.join(':');
}

} // namespace

EnergyManager::EnergyManager()
{
    Listen(DataManager::OnReciveResource, &EnergyManager::Initialize);
    Listen(CanvasManager::OnActiveResources, [this](bool, bool, bool energy) {
        view.shown = energy;
        Initialize();
    });
}

void EnergyManager::Initialize()
{
    _timer.Stop();
    if (!DataManager::data)
        return;
    view.energy = DataManager::data->res.energy;
    view.energyMax = GameValues::Get().energyMax;
    view.energyCost = GameValues::Get().offlineLeagueEnergyCost;
    view.isLow = view.energy < LowEnergy;

    if (view.energy >= view.energyMax) {
        view.timerTxt = "کامل";
    } else if (view.shown && !_isAsking) {
        _timer.Start(
            DataManager::data->timers.energyLastUpdateTime,
            [this](double secondsLeft) { view.timerTxt = ClockText(secondsLeft); }, [this] { Run(TimerAsync()); });
    }
}

Task<> EnergyManager::TimerAsync()
{
    if (_updateCount >= MostRequests) {
        view.timerTxt = "";
        co_return;
    }
    ++_updateCount;
    view.timerTxt = "ارسال";

    _isAsking = true;
    const auto reply = co_await RequestToRefillEnergy::RequestAs<EnergyReply>("");
    if (reply) {
        DataManager::data->timers.energyLastUpdateTime = reply->second;
        DataManager_Resources::Sync(reply->first);
    }
    _isAsking = false;
    if (reply)
        Initialize();
}
