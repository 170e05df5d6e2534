#pragma once

#include <QColor>
#include <QString>

/// The look of a rarity, by its `PlayerType` name. Any other text counts as Standard.
namespace PlayerTypeHelper {

/// The Persian name.
QString CardType(const QString& cardType);

QColor CardTypeColor(const QString& cardType);

/// "#RRGGBB".
QString CardTypeColorToHex(const QString& cardType);

} // namespace PlayerTypeHelper
