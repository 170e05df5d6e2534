#pragma once

#include "core/model/Squad.h"

/// The rules of a squad that the game and the server both apply.
namespace SquadRules {

inline const QString DuplicateMessage =
    "دو نسخه از یک بازیکن نمی‌تونن همزمان توی ترکیب باشن!";
inline const QString LowSquadMessage =
    "امکان فروش بازیکن وجود ندارد.\nتعداد بازیکن‌های شما کمتر از حد مجاز است";
inline const QString NotOwnedMessage = "این بازیکن در تیم شما نیست";
inline const QString MaxLevelMessage = "سطح بازیکن به حداکثر رسیده است";

/// The card with that uid, or null.
PlayerPtr Find(const Squad& squad, std::int64_t uid);

/// Exchanges the places of two cards.
void Swap(Player& first, Player& second);

/// What all the cards of one footballer have in common: the id, cut before its last "_".
QString GetBaseId(const QString& id);

/// Whether exchanging the two would bring a footballer into the eleven who is in it already.
bool WouldFieldTwice(const Squad& squad, const Player& first, const Player& second);

/// Takes a card out. A starter's slot goes to the first bench player who is nobody in the eleven. False, with nothing
/// changed, when there is no such player or the card is not in the squad.
bool Remove(Squad& squad, std::int64_t uid);

} // namespace SquadRules
