#pragma once

#include <QImage>
#include <QString>

/// A player's card drawn as one picture, under the key "card/<fields>", each field percent-encoded and the fields
/// joined by slashes: rarity, portrait, kit, boosted (1 or 0), overall, its colour, position, crest, name as shown,
/// small (1 or 0), stamina (1 or 0), the colour of the texts and that of the plate behind an overall that is not white.
///
/// A screen shows many cards. Drawn as one picture each, on QML's loader threads like every picture, their texts and
/// pictures cost the game's thread nothing while a screen opens.
namespace CardFace {

/// The face at that size, laid out on a grid of 100 x 140 units; null when the key holds too few fields.
QImage Draw(const QString& fields, QSize size);

} // namespace CardFace
