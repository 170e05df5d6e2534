#pragma once

#include "club/fuse/FuseRules.h"
#include "club/player/PlayerCardController.h"
#include "engine/base/Event.h"
#include "engine/reflect/Reflection.h"

BOOST_DEFINE_ENUM_CLASS(FusSlotType, Slot1, Slot2, Slot3)

struct FuseSlot {
    FusSlotType fusSlot = {};
    bool hasPlayer = false;
    PlayerCardController cardController;
};

/// A card on offer for the open slot.
struct PlayerCardSelectForFuse {
    PlayerCardController card;
    bool isStarter = false;
    /// It is in the open slot, and a tap takes it out.
    bool selectedPanel = false;
};

/// The three slots of a fuse, and the picker that fills them from the squad.
class FusePicker {
public:
    /// A slot was filled or emptied.
    Event<> OnChange;

    struct View {
        std::vector<FuseSlot> fuseSlots;
        bool panel = false;
        std::vector<PlayerCardSelectForFuse> players;
    } view;

    /// The slotted cards, in slot order.
    FuseRules::Cards Picked() const;
    bool IsFull() const;

    /// Opens the picker for that slot.
    virtual void SetSlotType(FusSlotType slotType);
    virtual void OnSelectPlayer(std::int64_t uid);
    void OnDeactivePanel() { view.panel = false; }
    void ResetSlots();

protected:
    virtual ~FusePicker() = default;

    virtual bool IsOffered(const Player& card) const = 0;

    /// Redraws the slots from the squad, and empties those whose card has left it.
    void Refresh();

private:
    void OnOpenPanel();

    FusSlotType _slotType = FusSlotType::Slot1;
    std::map<FusSlotType, std::int64_t> _playersSlot;
};

BOOST_DESCRIBE_STRUCT(FuseSlot, (), (fusSlot, hasPlayer, cardController))
BOOST_DESCRIBE_STRUCT(PlayerCardSelectForFuse, (), (card, isStarter, selectedPanel))
BOOST_DESCRIBE_STRUCT(FusePicker::View, (), (fuseSlots, panel, players))
