/*
 * Keeps a map from slot to card id and derives everything shown from it and the current squad.
 * SetSlotType opens the list of offers, OnSelectPlayer fills or empties the open slot, and Refresh
 * rebuilds the slots and tells listeners through OnChange.
 */
#include "club/fuse/FusePicker.h"

#include "club/squad/SquadHandler.h"
#include "core/data/DataManager.h"
#include "engine/reflect/EnumParser.h"

namespace {

PlayerCardController CardOf(const Player& player)
{
    return PlayerCardController::Of(player, {.showSituations = true});
}

std::pair<PlayerType, int> WeakestFirst(const PlayerPtr& player)
{
    // Pairs compare by their first part, so overall only decides between cards of equal rarity.
    return {player->Rarity(), player->overall};
}

} // namespace

FuseRules::Cards FusePicker::Picked() const
{
    FuseRules::Cards cards;
    for (const auto& [slot, uid] : _playersSlot) {
        if (const PlayerPtr card = SquadHandler::Find(uid))
            cards.push_back(card);
    }
    return cards;
}

bool FusePicker::IsFull() const
{
    // Counts cards still in the squad, not map entries, so a slot whose card has left does not
    // count.
    return Count(Picked()) == FuseRules::CardCount;
}

void FusePicker::SetSlotType(FusSlotType slotType)
{
    _slotType = slotType;
    OnOpenPanel();
}

void FusePicker::OnOpenPanel()
{
    view.players.clear();
    for (const PlayerPtr& player : SortedBy(DataManager::data->squad.players, WeakestFirst)) {
        // A card in another slot is left out, so none can be used twice. With Slot2 open, the card
        // in Slot1 is hidden, while the one in Slot2 is listed as selected.
        const auto* slotted = FindIf(_playersSlot, [&](const auto& entry) { return entry.second == player->uid; });
        if (IsOffered(*player) && (!slotted || slotted->first == _slotType))
            view.players.push_back({CardOf(*player), player->IsOnBoard(), slotted != nullptr});
    }
    view.panel = true;
}

void FusePicker::OnSelectPlayer(std::int64_t uid)
{
    const auto* offer = FindIf(view.players, [&](const auto& row) { return row.card.uid == uid; });
    if (!view.panel || !offer)
        return;
    if (offer->selectedPanel)
        _playersSlot.erase(_slotType);
    else
        _playersSlot[_slotType] = uid;
    OnDeactivePanel();
    Refresh();
}

void FusePicker::ResetSlots()
{
    _playersSlot.clear();
    Refresh();
}

void FusePicker::Refresh()
{
    // Must come before the loop below, which dereferences each lookup without a check.
    std::erase_if(_playersSlot, [](const auto& entry) { return !SquadHandler::Find(entry.second); });
    view.fuseSlots = Map(EnumValues<FusSlotType>(), [](FusSlotType slot) { return FuseSlot{.fusSlot = slot}; });
    for (const auto& [slot, uid] : _playersSlot)
        view.fuseSlots[static_cast<int>(slot)] = {slot, true, CardOf(*SquadHandler::Find(uid))};
    OnChange.Raise();
}
