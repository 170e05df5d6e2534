/*
 * Turns database records and server cards into owned cards, and owned cards back into wire
 * records. A card starts as a full copy of its record, and the fields that belong to one owner are
 * then laid over it by the helper that both directions share. The rest applies what happens to a
 * card in play: experience, bookings and sendings-off.
 */
#include "core/model/Player.h"

#include "core/config/GameValues.h"
#include "core/players/PlayerTypeHelper.h"
#include "core/players/PlayersHolder.h"
#include "core/util/Utilities.h"
#include "engine/assets/Pictures.h"
#include "engine/base/Lists.h"

namespace {

constexpr int YellowCardsToSuspend = 3;

/// Appends the bought slots to the innate ones, which the server's list may or may not repeat.
void MergeSlots(std::vector<QString>& innate, const std::vector<QString>& owned)
{
    // Each empty id is one more open slot, so it is appended even if others are there, while a
    // real id is kept once. Innate {a} with owned {a, "", "", b} gives {a, "", "", b}.
    for (const QString& id : owned) {
        if (id.isEmpty())
            innate.emplace_back("");
        else if (!Contains(innate, id))
            innate.push_back(id);
    }
}

/// Copies what belongs to one owned copy, in either direction between a card and its wire record.
template <class From, class To>
void CopyProgress(const From& from, To& to)
{
    to.uid = from.uid;
    to.id = from.id;
    // Clamped in both directions, so a level outside 0 to 25 is neither taken from the server nor
    // sent to it.
    to.level = std::clamp(from.level, 0, Player::MaxLevel);
    to.xp = from.xp;
    to.stamina = from.stamina;
    to.formationPosition = from.formationPosition;
    to.totalMatch = from.totalMatch;
    to.totalGoal = from.totalGoal;
    to.totalAssist = from.totalAssist;
    to.yellowCard = from.yellowCard;
    to.redCard = from.redCard;
    to.injury = from.injury;
}

} // namespace

PlayerPtr Player::CreateNew(const Player& original)
{
    // Everything is copied first, so xp, totals, injury and suspension carry over from the
    // original unless a line below resets them.
    auto copy = std::make_shared<Player>(original);
    copy->uid = Utilities::CreatePlayerId();
    copy->level = std::clamp(original.level, 0, MaxLevel);
    copy->stamina = 0;
    copy->ResetIngameCards();
    return copy;
}

PlayerPtr Player::FromServer(const PlayerStruct& card)
{
    const PlayerRecord original = PlayersHolder::FindById(card.id);
    if (!original)
        throw Error("The players database is not loaded");

    // A card that shows the fallback's data keeps its own id, or the next upload would lose it for good.
    auto player = std::make_shared<Player>(*original);
    // Has to follow the copy of the record, whose uid, id and progress it overwrites. The slots
    // are merged instead, because the record's innate ones must stay.
    CopyProgress(card, *player);
    MergeSlots(player->boosters, card.boosters);
    MergeSlots(player->skills, card.skills);
    return player;
}

PlayerStruct Player::ToServer() const
{
    // The lists go out with the innate ids included, which is one way they can come back repeated
    // to MergeSlots.
    PlayerStruct card{.boosters = boosters, .skills = skills};
    CopyProgress(*this, card);
    return card;
}

PlayerPositions Player::MainPosition() const
{
    // Calling `front` on an empty vector is undefined, so the check comes first.
    if (positions.empty())
        throw Error("The player '" + id + "' has no position");
    return EnumParser<PlayerPositions>::Parse(positions.front());
}

PlayerType Player::Rarity() const
{
    return EnumParser<PlayerType>::Parse(cardType);
}

PlayerRole Player::Role() const
{
    return EnumParser<PlayerRole>::Parse(role);
}

QString Player::CardType() const
{
    return PlayerTypeHelper::CardType(cardType);
}

QColor Player::CardTypeColor() const
{
    return PlayerTypeHelper::CardTypeColor(cardType);
}

QString Player::GetPlayerIcon() const
{
    return Pictures::OrDefault("portraits/" + (exclusiveIcon.isEmpty() ? name_en : exclusiveIcon), "portraits/default");
}

int Player::NeededXp() const
{
    return GameValues::Get().playerUpgradeCosts.Cost(Rarity(), level);
}

int Player::UpgradePlayer(int totalXp)
{
    // The cost is read once, at the level before the gain. With a cost of 100, 50 xp held and 270
    // added, the total of 320 gives three levels and leaves 20.
    const int needed = NeededXp();
    const int levelBefore = level;
    // Summed in 64 bits, since two large ints could overflow. A cost of 0 or less skips the
    // division and lets the xp pile up.
    std::int64_t total = std::int64_t{xp} + totalXp;
    if (needed > 0 && total >= needed) {
        level = static_cast<int>(std::clamp<std::int64_t>(level + total / needed, 0, MaxLevel));
        total %= needed;
    }
    xp = static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
    return level - levelBefore;
}

void Player::HandleYellowCard()
{
    // The second yellow of a match is also a sending-off, yet it still counts towards the three
    // that suspend. `redCard` is set, not increased, so when both happen at once the suspension is
    // still one match.
    if (++ingameYC == 2) {
        redCard = 1;
        ingameRC = 1;
    }
    if (++yellowCard >= YellowCardsToSuspend) {
        yellowCard = 0;
        redCard = 1;
    }
}

void Player::HandleRedCard()
{
    redCard = 1;
    ++ingameRC;
}

void Player::ResetIngameCards()
{
    ingameYC = 0;
    ingameRC = 0;
}
