/*
 * Feeds the stadium list and routes a click to the panel that fits. New stadium data rebuilds the
 * items, and the home stadium is then announced, which makes StadiumDetailManager show it. Items
 * copy ownership and home status from DataManager::data, so they go stale until rebuilt.
 */
#include "club/stadium/StadiumManager.h"

#include "core/data/DataManager.h"
#include "shell/navigation/CanvasManager.h"

StadiumManagerItem StadiumManagerItem::Of(const StadiumDataModel& entry)
{
    return {
        .id = entry.id,
        .stadiumName = entry.name,
        .banner = StadiumCatalogue::GetBanner(entry.id),
        .capacity = static_cast<int>(entry.capacity),
        .price = entry.price,
        .isOwned = StadiumManager::FindOwned(entry.id) != nullptr,
        .selected = DataManager::data->facility.stadium.current == entry.id,
    };
}

const StadiumItem* StadiumManager::FindOwned(const QString& id)
{
    return FindBy(DataManager::data->facility.stadium.list, &StadiumItem::id, id);
}

StadiumManager::StadiumManager()
{
    Listen(DataManager::OnReciveStadium, &StadiumManager::InitializeStadiumData);
    Listen(CanvasManager::OnCanvasShown, [this](CanvasType screen) {
        if (screen == CanvasType::Stadium)
            StadiumListPanel(true);
    });
}

void StadiumManager::OnItemClickHandler(const QString& id)
{
    const StadiumDataModel* entry = StadiumCatalogue::Find(id);
    if (!entry)
        return;
    // The list is hidden before the event goes out. StadiumDetailManager listens for owned
    // stadiums; StadiumPurchaseManager listens to both events, opening its panel on one and
    // closing it on the other.
    StadiumListPanel(false);
    (FindOwned(id) ? OnStadiumPurchased : OnStadiumNotPurchased).Raise(*entry);
}

void StadiumManager::InitializeStadiumData(const Stadium& stadium)
{
    // Of reads DataManager::data and not the argument, so the account has to hold the new stadiums
    // before this event is raised.
    view.stadiums = Map(StadiumCatalogue::Data(), StadiumManagerItem::Of);
    // If the catalogue lacks the current id, currentStadium keeps its former value and no event is
    // raised.
    if (const StadiumDataModel* home = StadiumCatalogue::Find(stadium.current)) {
        view.currentStadium = StadiumManagerItem::Of(*home);
        OnSyncCurrentStadium.Raise(*home);
    }
}
