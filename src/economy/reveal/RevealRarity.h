#pragma once

#include "core/players/PlayerTypeHelper.h"
#include "engine/reflect/EnumParser.h"

/// How both reveals dress a rarity.
namespace RevealRarity {

inline bool IsRare(PlayerType rarity)
{
    return rarity >= PlayerType::Epic;
}

/// Its colour as a lamp would give it: at full brightness, and a little paler.
inline QColor Light(PlayerType rarity)
{
    constexpr float Saturation = 0.8f;
    const QColor color = PlayerTypeHelper::CardTypeColor(EnumName(rarity));
    return QColor::fromHsvF(color.hsvHueF(), color.hsvSaturationF() * Saturation, 1);
}

} // namespace RevealRarity
