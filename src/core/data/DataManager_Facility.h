#pragma once

#include "core/model/Facility.h"

/// Changes of the owned stadiums, made after the server has accepted them.
class DataManager_Facility {
public:
    static void BuyStadium(const QString& stadiumId);
    static void SelectStadium(const QString& stadiumId);

    // These change nothing for a stadium that is not owned.
    static void UpgradeStadium(StadiumMenuType menuType, const QString& stadiumId);
    static void StadiumTicketPrice(const QString& stadiumId, std::uint8_t ticketPrice);
};
