#pragma once

#include "club/stadium/StadiumManager.h"
#include "club/stadium/StadiumStatsItem.h"

/// The panel that shows a stadium that the user does not own, and sells it.
class StadiumPurchaseManager : public SceneSingleton<StadiumPurchaseManager> {
public:
    static inline Event<const StadiumDataModel&> OnPurchaseStadium;

    struct View {
        bool buyPanel = false;
        StadiumManagerItem stadiumItem;
        std::vector<StadiumStatsItem> stats;
    } view;

    StadiumPurchaseManager();

    void TyryToPurchase();

private:
    void Initialize(const StadiumDataModel& entry);
    Task<> Purchase(StadiumDataModel entry);

    StadiumDataModel _entry;
};

BOOST_DESCRIBE_STRUCT(StadiumPurchaseManager::View, (), (buyPanel, stadiumItem, stats))
BOOST_DESCRIBE_STRUCT(StadiumPurchaseManager, (), (TyryToPurchase))
