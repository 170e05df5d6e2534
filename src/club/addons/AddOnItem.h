#pragma once

#include "club/addons/AddOn.h"

/// A booster or a skill as the lists and the detail panel show it.
struct AddOnItem {
    QString id;
    QString nameTxt;
    QColor color;
    QString icon;
    int price = 0;
    /// The positions whose overall a booster raises.
    std::vector<QString> targets;

    static AddOnItem Of(const AddOnKind& kind, const AddOn& addOn);
    static AddOnItem OpenSlot(const AddOnKind& kind);
    static AddOnItem InSlot(const AddOnKind& kind, const Player& player, int slot);
};
BOOST_DESCRIBE_STRUCT(AddOnItem, (), (id, nameTxt, color, icon, price, targets))
