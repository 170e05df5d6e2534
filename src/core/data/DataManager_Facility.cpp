/*
 * Changes the stadiums in the loaded account and passes the whole Stadium area to the listeners,
 * except after a new ticket price. The account must be loaded, as nothing here checks for null.
 */
#include "core/data/DataManager_Facility.h"

#include "core/data/DataManager.h"

namespace {

Stadium& Stadiums()
{
    return DataManager::data->facility.stadium;
}

// Null for a stadium that is not owned. The pointer leads into the list, so do not keep it across
// a purchase, which may move the items.
StadiumItem* FindOwned(const QString& stadiumId)
{
    return FindBy(Stadiums().list, &StadiumItem::id, stadiumId);
}

} // namespace

void DataManager_Facility::BuyStadium(const QString& stadiumId)
{
    Stadiums().list.push_back({.id = stadiumId});
    DataManager::OnReciveStadium.Raise(Stadiums());
}

void DataManager_Facility::SelectStadium(const QString& stadiumId)
{
    Stadiums().current = stadiumId;
    DataManager::OnReciveStadium.Raise(Stadiums());
}

void DataManager_Facility::UpgradeStadium(StadiumMenuType menuType, const QString& stadiumId)
{
    if (StadiumItem* stadium = FindOwned(stadiumId)) {
        ++(*stadium)[menuType];
        DataManager::OnReciveStadium.Raise(Stadiums());
    }
}

void DataManager_Facility::StadiumTicketPrice(const QString& stadiumId, std::uint8_t ticketPrice)
{
    // No event is raised for the price, so a screen that shows it has to read it again.
    if (StadiumItem* stadium = FindOwned(stadiumId))
        stadium->ticketPrice = ticketPrice;
}
