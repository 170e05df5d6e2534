#pragma once

#include "engine/scene/SceneSingleton.h"

#include <boost/describe/class.hpp>

/// The energy gate of a match day, and the panel that sells a full refill a few times a day.
class BuyEnergyManager : public SceneSingleton<BuyEnergyManager> {
public:
    struct View {
        bool lowEnergyPanel = false;
        int refillCost = 0;
        /// The daily limit, then the refills bought today.
        QString maxFill;
    } view;

    /// Whether the user has that much energy. The panel opens when not.
    bool Check(int cost);

    void Open();
    void Close() { view.lowEnergyPanel = false; }
    void BuyEnergy();

private:
    Task<> Refill();
};

BOOST_DESCRIBE_STRUCT(BuyEnergyManager::View, (), (lowEnergyPanel, refillCost, maxFill))
BOOST_DESCRIBE_STRUCT(BuyEnergyManager, (), (Open, Close, BuyEnergy))
