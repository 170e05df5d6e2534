#pragma once

#include "club/addons/AddOn.h"

/// The request that puts a booster or a skill into one slot of a card.
struct AddOnPurchase {
    InputStatsType type = {};
    std::int64_t uid = 0;
    int slotId = 0;
    QString uri;
    QString payload;

    /// Asks the user, sends it, and shows what the card has gained.
    void Confirm(const QString& question, int price, ResourceType token) const;
};
