/*
 * Turns a card's list of add-on ids into rows and opens the stats pop-up for the row tapped. The
 * same code serves boosters and skills, because the list and the slot limit are read through
 * member pointers in the kind. SetPlayer must run before the other methods, which use the card it
 * stores.
 */
#include "club/addons/PlayerAddOnList.h"

#include "engine/base/Lists.h"
#include "shell/notices/LocalNotificationManager.h"

namespace {

QString BonusText(int bonus)
{
    return bonus > 0 ? QString("افزایش قدرت کلی:    <color=yellow><size=30>+%1").arg(bonus) : "بدون افزایش قدرت کلی";
}

} // namespace

void PlayerAddOnList::SetPlayer(PlayerPtr player, bool isPlayer)
{
    // Stored before the loop below, since Row reads both fields.
    _currentPlayer = player;
    _isPlayer = isPlayer;
    // Open slots count as held, because their empty ids are in the list too. With a limit of 3 and
    // two entries, the title shows 3/2 and the owner still gets the add button.
    const int held = Count((*player).*_kind.list);
    const int limit = (*player).*_kind.maxSlot;
    view = {
        .noun = _kind.texts.noun,
        .title = _kind.texts.sectionTitle.arg(limit).arg(held),
        .addButton = isPlayer && held < limit,
        .noItemText = held == 0 && !isPlayer && limit > 0,
        .notice = limit <= 0,
    };
    for (int slotId = 0; slotId < held; ++slotId) {
        if (const auto row = Row(slotId))
            view.items.push_back(*row);
    }
}

void PlayerAddOnList::OpenSlot(int slotId)
{
    // Searched by slot number, not by position: SetPlayer skips ids missing from the catalogue, so
    // the third row may belong to slot 3 rather than slot 2.
    const PlayerAddOnItem* row = FindBy(view.items, &PlayerAddOnItem::slotId, slotId);
    if (!row)
        return;
    if (const std::optional<AddOn> held = _kind.Find(row->addOn.id)) {
        StatsViewer::Ins().Initialize(_currentPlayer, _kind.type, held->stats, _kind.TitleOf(*held), row->isStatic,
                                      _isPlayer, slotId, held->target_positions);
    } else if (_isPlayer) {
        // Only the owner can open an empty slot; on somebody else's card the tap does nothing.
        StatsViewer::Ins().Initialize(_currentPlayer, _kind.type, std::nullopt, _kind.texts.openSlotTitle, false, true,
                                      slotId, {});
    }
}

void PlayerAddOnList::Notice() const
{
    const int limit = (*_currentPlayer).*_kind.maxSlot;
    if (limit == 0)
        LocalNotificationManager::Ins().Warning(_kind.texts.noSlots);
    else
        LocalNotificationManager::Ins().Success(_kind.texts.slotLimit.arg(limit));
}

/// Nothing for an id that the catalogue lacks.
std::optional<PlayerAddOnItem> PlayerAddOnList::Row(int slotId) const
{
    const QString& id = ((*_currentPlayer).*_kind.list)[slotId];
    if (id.isEmpty())
        return PlayerAddOnItem{.slotId = slotId,
                               .addOn = AddOnItem::OpenSlot(_kind),
                               .note = _isPlayer ? _kind.texts.choose : "جایگاه خالی"};
    const std::optional<AddOn> held = _kind.Find(id);
    if (!held)
        return std::nullopt;
    return PlayerAddOnItem{
        .slotId = slotId,
        .addOn = AddOnItem::Of(_kind, *held),
        .isStatic = _kind.IsInnate(_currentPlayer->id, id),
        .note = _kind.IsBooster() ? BonusText(_currentPlayer->CurrentBoostersOverall(id)) : QString(),
    };
}
