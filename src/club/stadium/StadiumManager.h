#pragma once

#include "club/stadium/StadiumCatalogue.h"
#include "core/model/Facility.h"
#include "engine/scene/SceneSingleton.h"

/// A stadium as a picture with its name.
struct StadiumManagerItem {
    QString id;
    QString stadiumName;
    QString banner;
    int capacity = 0;
    int price = 0;
    bool isOwned = false;
    /// Whether it is the home ground.
    bool selected = false;

    static StadiumManagerItem Of(const StadiumDataModel& entry);
};

/// The list of stadiums, which leads to the buy panel or to the facilities of an owned one.
class StadiumManager : public SceneSingleton<StadiumManager> {
public:
    static inline Event<const StadiumDataModel&> OnStadiumNotPurchased;
    static inline Event<const StadiumDataModel&> OnStadiumPurchased;
    /// The home stadium, after every change of the owned stadiums.
    static inline Event<const StadiumDataModel&> OnSyncCurrentStadium;

    struct View {
        bool stadiumListPanel = true;
        std::vector<StadiumManagerItem> stadiums;
        StadiumManagerItem currentStadium;
    } view;

    /// The account's record of that stadium, or null.
    static const StadiumItem* FindOwned(const QString& id);

    StadiumManager();

    void OnItemClickHandler(const QString& id);
    void StadiumListPanel(bool isActive) { view.stadiumListPanel = isActive; }

private:
    void InitializeStadiumData(const Stadium& stadium);
};

BOOST_DESCRIBE_STRUCT(StadiumManagerItem, (), (id, stadiumName, banner, capacity, price, isOwned, selected))
BOOST_DESCRIBE_STRUCT(StadiumManager::View, (), (stadiumListPanel, stadiums, currentStadium))
BOOST_DESCRIBE_STRUCT(StadiumManager, (), (OnItemClickHandler, StadiumListPanel))
