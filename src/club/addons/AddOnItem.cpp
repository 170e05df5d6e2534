/*
 * Builds what the lists show for a filled or an open slot. InSlot looks up the id that the card
 * holds there and goes on to Of or OpenSlot.
 */
#include "club/addons/AddOnItem.h"

#include "core/players/PlayerTypeHelper.h"
#include "engine/assets/Pictures.h"
#include "engine/base/Lists.h"
#include "engine/reflect/EnumParser.h"

namespace {

QString Icon(const AddOnKind& kind, const QString& variant)
{
    // For a booster and the variant "open", this asks for addons/booster-open, with
    // addons/booster-Standard as the default.
    const QString family = "addons/" + EnumName(kind.type).toLower() + "-";
    return Pictures::OrDefault(family + variant, family + "Standard");
}

} // namespace

AddOnItem AddOnItem::OpenSlot(const AddOnKind& kind)
{
    // The id stays empty and the price stays 0.
    return {.nameTxt = kind.texts.openSlotName, .color = Qt::gray, .icon = Icon(kind, "open")};
}

AddOnItem AddOnItem::InSlot(const AddOnKind& kind, const Player& player, int slot)
{
    const std::vector<QString>& ids = player.*kind.list;
    // A slot past the end of the list and an id missing from the catalogue both show as open.
    const std::optional<AddOn> held = HasIndex(ids, slot) ? kind.Find(ids[slot]) : std::nullopt;
    return held ? Of(kind, *held) : OpenSlot(kind);
}

AddOnItem AddOnItem::Of(const AddOnKind& kind, const AddOn& addOn)
{
    return {
        .id = addOn.id,
        .nameTxt = addOn.name,
        .color = PlayerTypeHelper::CardTypeColor(addOn.rarity),
        .icon = Icon(kind, addOn.rarity),
        .price = addOn.price,
        .targets = kind.IsBooster() ? addOn.target_positions : std::vector<QString>(),
    };
}
