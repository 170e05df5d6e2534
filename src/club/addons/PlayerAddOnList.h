#pragma once

#include "club/addons/AddOnItem.h"

/// One booster or skill slot of a card.
struct PlayerAddOnItem {
    int slotId = 0;
    AddOnItem addOn;
    /// It came with the card, and cannot be replaced.
    bool isStatic = false;
    /// In markup: what a booster adds to this card's overall, or that the slot is open.
    QString note;
};

/// The booster or the skill section of a card's details.
class PlayerAddOnList {
public:
    struct View {
        QString noun;
        QString title;
        std::vector<PlayerAddOnItem> items;
        bool addButton = false;
        /// Somebody else's card could have slots, but has none.
        bool noItemText = false;
        /// The card can have no slots.
        bool notice = false;
    } view;

    /// Opens the stats pop-up for that slot.
    void OpenSlot(int slotId);

    /// Tells the card's slot limit.
    void Notice() const;

protected:
    explicit PlayerAddOnList(InputStatsType type) : _kind(AddOnKind::Of(type)) {}

    void SetPlayer(PlayerPtr player, bool isPlayer);

private:
    std::optional<PlayerAddOnItem> Row(int slotId) const;

    const AddOnKind& _kind;
    PlayerPtr _currentPlayer;
    bool _isPlayer = false;
};

BOOST_DESCRIBE_STRUCT(PlayerAddOnItem, (), (slotId, addOn, isStatic, note))
BOOST_DESCRIBE_STRUCT(PlayerAddOnList::View, (), (noun, title, items, addButton, noItemText, notice))
