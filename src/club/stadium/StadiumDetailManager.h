#pragma once

#include "club/stadium/StadiumManager.h"
#include "club/stadium/StadiumStatsItem.h"

/// The sub-panel of one facility that can be upgraded.
struct StadiumDetailBase {
    StadiumStatsItem stats;
    int currentLevel = 0;
    QString lvl;
    QString price;
    bool upgradeBtn = false;
    /// What the level does beyond its figure, in markup.
    std::vector<QString> impacts;

    static StadiumDetailBase Of(StadiumMenuType menuType, const StadiumDataModel& entry, const StadiumItem& owned);
};

/// The facilities of an owned stadium, and their upgrades.
class StadiumDetailManager : public SceneSingleton<StadiumDetailManager> {
public:
    /// The panel shows this stadium now; the controls that it hosts follow suit.
    static inline Event<const StadiumItem&, const StadiumDataModel&> OnReciveData;

    struct View {
        StadiumManagerItem stadiumItem;
        std::vector<StadiumDetailBase> facilities;
    } view;

    StadiumDetailManager();

    /// Makes the stadium the home ground first.
    Task<> Upgrade(StadiumMenuType menuType);

private:
    void Initialize(const StadiumDataModel& entry);

    StadiumDataModel _entry;
};

BOOST_DESCRIBE_STRUCT(StadiumDetailBase, (), (stats, currentLevel, lvl, price, upgradeBtn, impacts))
BOOST_DESCRIBE_STRUCT(StadiumDetailManager::View, (), (stadiumItem, facilities))
BOOST_DESCRIBE_STRUCT(StadiumDetailManager, (), (Upgrade))
