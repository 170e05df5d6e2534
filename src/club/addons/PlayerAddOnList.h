#pragma once

#include "club/addons/AddOnItem.h"

/// One booster or skill slot of a card.
struct PlayerAddOnItem {
    int slotId = 0;
    /// Whether the slot is open.
    bool isUnlocked = false;
    AddOnItem addOn;
    /// It came with the card, and cannot be replaced.
    bool isStatic = false;
    /// What a booster adds to this card's overall, in markup.
    QString overall;
};

/// The booster or the skill section of a card's details.
class PlayerAddOnList {
public:
    struct View {
        QString title;
        std::vector<PlayerAddOnItem> items;
        bool addButton = false;
        /// Somebody else's card could have slots, but has none.
        bool noItemText = false;
        /// The card can have no slots.
        bool notice = false;
    } view;

    void SetPlayer(PlayerPtr player, bool isPlayer);

    /// Opens the stats pop-up for that slot.
    void OpenSlot(int slotId);

    /// Tells the card's slot limit.
    void Notice() const;

protected:
    explicit PlayerAddOnList(InputStatsType type) : _kind(AddOnKind::Of(type)) {}

    PlayerPtr _currentPlayer;

private:
    std::optional<PlayerAddOnItem> Row(int slotId) const;

    const AddOnKind& _kind;
    bool _isPlayer = false;
};

BOOST_DESCRIBE_STRUCT(PlayerAddOnItem, (), (slotId, isUnlocked, addOn, isStatic, overall))
BOOST_DESCRIBE_STRUCT(PlayerAddOnList::View, (), (title, items, addButton, noItemText, notice))
