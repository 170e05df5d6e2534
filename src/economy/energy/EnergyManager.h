#pragma once

#include "core/util/Countdown.h"
#include "economy/energy/EnergyReply.h"
#include "engine/scene/SceneSingleton.h"

#include <boost/describe/class.hpp>

/// The energy counter's pips and countdown. The server decides how energy grows: while the counter shows, it counts
/// down to the moment that it was given and then asks.
class EnergyManager : public SceneSingleton<EnergyManager> {
public:
    /// Of requests in a row that bring nothing new. It keeps a wrong clock from asking without end.
    static constexpr int MostRequests = 6;

    struct View {
        bool shown = false;
        int energy = 0;
        int energyMax = 0;
        int energyCost = 0;
        bool isLow = false;
        QString timerTxt;
    } view;

    EnergyManager();

private:
    /// Redraws the counter and restarts its countdown.
    void Initialize();
    Task<> TimerAsync();
    void Apply(const EnergyReply& reply);

    Countdown _timer;
    /// The replies since the last that brought something.
    int _updateCount = 0;
    bool _isAsking = false;
};

BOOST_DESCRIBE_STRUCT(EnergyManager::View, (), (shown, energy, energyMax, energyCost, isLow, timerTxt))
BOOST_DESCRIBE_STRUCT(EnergyManager, (), ())
