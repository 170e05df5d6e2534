#include "economy/energy/EnergyManager.h"

#include "core/config/GameValues.h"
#include "core/data/DataManager.h"
#include "core/data/DataManager_Resources.h"
#include "core/util/Utilities.h"
#include "engine/tasks/Wait.h"
#include "net/requests/Requests.h"
#include "shell/navigation/CanvasManager.h"

namespace {

constexpr int LowEnergy = 3;
constexpr double SecondsPerRepeat = 2;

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
    if (DataManager::data->res.energy > view.energy)
        _updateCount = 0;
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
    view.timerTxt = "ارسال";

    _isAsking = true;
    // A clock that is a little ahead of the server's would use up all its requests within a moment.
    if (_updateCount > 0)
        co_await Delay(_updateCount * SecondsPerRepeat);
    const auto reply = co_await RequestToRefillEnergy::RequestAs<EnergyReply>("");
    if (reply)
        Apply(*reply);
    _isAsking = false;
    if (reply)
        Initialize();
}

void EnergyManager::Apply(const EnergyReply& reply)
{
    // A match's reply does not tell that the moment has moved, so a new moment is news as well.
    const auto& [wallet, nextPoint] = reply;
    const bool hasMoved = std::exchange(DataManager::data->timers.energyLastUpdateTime, nextPoint) != nextPoint;
    _updateCount = hasMoved ? 0 : _updateCount + 1;
    DataManager_Resources::Sync(wallet);
}
