#include "server/store/RecordChecks.h"

#include "core/players/PlayersHolder.h"
#include "engine/base/Lists.h"
#include "engine/reflect/Reflection.h"
#include "server/Wallet.h"

#include <map>

namespace {

QString Balances(const ResourceCollection& wallet)
{
    QString fault;
    ForEachField<ResourceCollection>([&](auto field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(wallet.*field.pointer)>, int>) {
            const int balance = wallet.*field.pointer;
            if (fault.isEmpty() && (balance < 0 || balance > Wallet::MaxBalance))
                fault = QString("res.%1 %2 is outside 0 to %3").arg(field.name).arg(balance).arg(Wallet::MaxBalance);
        }
    });
    return fault;
}

int SlotsOf(const Player& record, std::vector<QString> Player::* list, int Player::* most)
{
    return std::max(record.*most, Count(record.*list));
}

/// A card's slots of one kind: those of its record, or its innate ids where they are more, as on a card whose only
/// booster is its own. A card whose id has left the database keeps what it was given: the most that any card has.
/// The operator's tools load no database, and check no slots.
int Slots(const QString& id, std::vector<QString> Player::* list, int Player::* most)
{
    if (PlayersHolder::All().empty())
        return std::numeric_limits<int>::max();
    if (PlayersHolder::HasId(id))
        return SlotsOf(*PlayersHolder::FindById(id), list, most);
    int widest = 0;
    for (const PlayerRecord& record : PlayersHolder::All())
        widest = std::max(widest, SlotsOf(*record, list, most));
    return widest;
}

QString OutsideRange(const QString& field, int value, int most)
{
    return value < 0 || value > most ? QString("%1 %2 is outside 0 to %3").arg(field).arg(value).arg(most) : "";
}

/// Only the cards of an older account, which its first request repairs, have no uid.
QString Card(const PlayerStruct& card, const QString& field)
{
    if (card.id.isEmpty())
        return field + " is no card";
    if (card.uid < 0)
        return QString("%1.uid %2 is negative").arg(field).arg(card.uid);
    const int boosterSlots = Slots(card.id, &Player::boosters, &Player::maxBoosterSlot);
    if (Count(card.boosters) > boosterSlots)
        return QString("%1.boosters holds %2, beyond its %3 slots")
            .arg(field)
            .arg(card.boosters.size())
            .arg(boosterSlots);
    const int skillSlots = Slots(card.id, &Player::skills, &Player::maxSkillSlot);
    if (Count(card.skills) > skillSlots)
        return QString("%1.skills holds %2, beyond its %3 slots").arg(field).arg(card.skills.size()).arg(skillSlots);
    // A level beyond the top is read as the top, as an older version's may be.
    return OutsideRange(field + ".stamina", card.stamina, Player::MaxStamina);
}

QString Cards(const SquadCollection& squad)
{
    if (Count(squad.players) > squad.maxPlayer)
        return QString("squad.players holds %1 cards, beyond its maxPlayer %2")
            .arg(squad.players.size())
            .arg(squad.maxPlayer);
    std::map<std::int64_t, int> indexOfUid;
    for (int index = 0; index < Count(squad.players); ++index) {
        const PlayerStruct& card = squad.players[index];
        const QString field = QString("squad.players[%1]").arg(index);
        if (QString fault = Card(card, field); !fault.isEmpty())
            return fault;
        const auto [first, isNew] = indexOfUid.emplace(card.uid, index);
        if (!isNew && card.uid != 0)
            return QString("%1.uid %2 is also squad.players[%3]'s").arg(field).arg(card.uid).arg(first->second);
    }
    return {};
}

/// A raid is listed by its kind, and an event by its id.
QString IdOf(const QString& raidType)
{
    return raidType;
}

QString IdOf(const TournamentCollection& entry)
{
    return entry.tournamentId;
}

/// A raid or an event is joined once: its entry is what each match that the account plays counts towards, so a
/// repeated one would count the match again, as often as it is repeated.
template <class Entry>
QString Repeated(const std::vector<Entry>& entries, const QString& field)
{
    std::map<QString, int> indexOfId;
    for (int index = 0; index < Count(entries); ++index) {
        const QString id = IdOf(entries[index]);
        if (const auto [first, isNew] = indexOfId.emplace(id, index); !isNew)
            return QString("%1[%2] '%3' is also %1[%4]'s")
                .arg(field, QString::number(index), id, QString::number(first->second));
    }
    return {};
}

} // namespace

QString RecordChecks::Fault(const GetUserAccountResponseV3& record)
{
    for (const QString& fault :
         {Balances(*record.res), Cards(*record.squad), Repeated(record.footballRaid, "footballRaid"),
          Repeated(record.tournament, "tournament")}) {
        if (!fault.isEmpty())
            return fault;
    }
    return {};
}
