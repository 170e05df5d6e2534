#pragma once

#include "club/addons/AddOnItem.h"

/// Sells a random or a chosen booster or skill for the slot that the stats pop-up shows.
class AddOnShop : public SceneSingleton<AddOnShop> {
public:
    struct View {
        QString noun;
        ResourceType randomToken = ResourceType::BoosterRa;
        ResourceType chosenToken = ResourceType::BoosterSe;
        int randomCost = 0;
        std::vector<AddOnItem> items;
        /// The picture of what the slot holds.
        QString heldIcon;
    } view;

    AddOnShop();

    void RequestRa();
    void RequestSe(const QString& id);
    void ViewDetails(const QString& id);

private:
    struct Slot {
        InputStatsType type = {};
        std::int64_t uid = 0;
        int index = 0;
    };

    void Initialize(InputStatsType type, PlayerPtr player, int slot);
    std::optional<AddOn> FindChoice(const QString& id) const;
    void Confirm(const QString& manner, int price, ResourceType token, const QString& uri, const QString& payload);
    static Task<> Purchase(Slot slot, QString uri, QString payload);

    Slot _slot;
};

BOOST_DESCRIBE_STRUCT(AddOnShop::View, (), (noun, randomToken, chosenToken, randomCost, items, heldIcon))
BOOST_DESCRIBE_STRUCT(AddOnShop, (), (RequestRa, RequestSe, ViewDetails))
