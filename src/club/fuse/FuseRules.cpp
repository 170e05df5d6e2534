/*
 * Decides which cards fuse together, at what chance and price, and what stands in the way. The
 * functions keep no state and read the tunable numbers from GameValues at each call. Chance builds
 * on GetSamePlayerCount, while Price goes through LegendaryPrice when the rarity cannot rise and
 * through GetBoostPrice otherwise.
 */
#include "club/fuse/FuseRules.h"

#include "core/config/GameValues.h"
#include "engine/base/Lists.h"

namespace {

constexpr int SmallestSquad = 19;
constexpr int MostBoosterSlots = 3;
constexpr int FirstLegendaryOverall = 100;
constexpr int LastLegendaryOverall = 106;

/// In the order of `PlayerType`.
constexpr std::array BoostPriceFactors{1, 2, 4, 6, 10, 20};

} // namespace

// The limit is exclusive: a legendary card of 105 may still be fused and one of 106 may not, while
// for the other fusable rarities 99 is the last.
bool FuseRules::IsFusable(const Player& card)
{
    const int limit = card.Rarity() == PlayerType::Legendary ? LastLegendaryOverall : FirstLegendaryOverall;
    return card.Rarity() != PlayerType::Icons && card.max_overall < limit;
}

bool FuseRules::IsSameTier(const Player& card, const Player& other)
{
    return card.Rarity() == other.Rarity() &&
           (card.Rarity() != PlayerType::Legendary || card.max_overall == other.max_overall);
}

bool FuseRules::CanRise(PlayerType rarity)
{
    return rarity < PlayerType::Legendary;
}

// Counts the copies of each card's id and keeps the highest, so ids A, B, A give 2, three
// different ids give 1 and an empty list gives 0.
int FuseRules::GetSamePlayerCount(const Cards& cards)
{
    int most = 0;
    for (const PlayerPtr& card : cards)
        most = std::max(most, static_cast<int>(std::ranges::count(cards, card->id, &Player::id)));
    return most;
}

int FuseRules::HighestMaxOverall(const Cards& cards)
{
    return cards.empty() ? 0 : std::ranges::max(Map(cards, &Player::max_overall));
}

int FuseRules::Chance(const Cards& cards, FuseBoosts boosts)
{
    const GameValues& values = GameValues::Get();
    const int boost = (boosts.first ? values.fuseBoost1Percent : 0) + (boosts.second ? values.fuseBoost2Percent : 0);
    // Copies multiply the base, but boosts are added once: a base of 20 with two copies and a
    // boost of 15 gives 55.
    return std::clamp(values.fuseBasePercent * GetSamePlayerCount(cards) + boost, 0, 100);
}

int FuseRules::GetBoostPrice(PlayerType rarity, int basePrice)
{
    // `at` throws for a rarity without a factor, so a new PlayerType needs an entry in the table.
    return basePrice * BoostPriceFactors.at(static_cast<int>(rarity));
}

std::optional<int> FuseRules::LegendaryPrice(const Cards& cards)
{
    // An empty list has a highest of 0 and so negative steps, which ends the check below before
    // `front` is reached. A highest of 103 makes 3 steps.
    const int steps = HighestMaxOverall(cards) - FirstLegendaryOverall;
    if (steps < 0 || cards.front()->Rarity() != PlayerType::Legendary)
        return std::nullopt;
    return GameValues::Get().legendaryFuseBasePrice + steps * GameValues::Get().legendaryFuseMultiplier;
}

int FuseRules::Price(const Cards& cards, FuseBoosts boosts)
{
    const PlayerType rarity = cards.front()->Rarity();
    if (!CanRise(rarity))
        return LegendaryPrice(cards).value_or(0);
    const GameValues& values = GameValues::Get();
    return GetBoostPrice(rarity,
                         (boosts.first ? values.fuseBoost1Price : 0) + (boosts.second ? values.fuseBoost2Price : 0));
}

QString FuseRules::WhyNot(const Squad& squad, PlayerType rarity)
{
    if (rarity == PlayerType::Icons)
        return "امکان ترکیب بازیکنان اسطوره وجود ندارد";
    if (Count(squad.players) < SmallestSquad)
        return "تعداد بازیکن‌های ترکیب شما کمتر از حد مجاز است";
    return {};
}

bool FuseRules::IsBoosterMaterial(const Player& main, const Player& card)
{
    return card.uid != main.uid && card.Rarity() == main.Rarity() && card.max_overall == main.max_overall;
}

QString FuseRules::WhyNotBooster(const Squad& squad, const Player& main, const Cards& cards)
{
    if (main.BoosterSlot() >= MostBoosterSlots)
        return "اسلات‌های بوستر این بازیکن پر شده است (حداکثر ۳).";
    if (Count(cards) < CardCount)
        return QString("برای باز کردن اسلات بعدی به %1 بازیکن مشابه نیاز دارید.").arg(CardCount);
    if (Count(cards) > CardCount)
        return QString(
                   "شما بیش از حد نیاز بازیکن قرار داده‌اید. فقط به %1 بازیکن نیاز است.")
            .arg(CardCount);
    if (FindBy(cards, &Player::uid, main.uid))
        return "بازیکن اصلی نمی‌تواند جزو بازیکنان باشد.";
    // Exactly CardCount cards get this far, so the squad needs 22 players to keep 19.
    if (Count(squad.players) - Count(cards) < SmallestSquad)
        return "تعداد بازیکن‌های ترکیب شما پس از این عملیات کمتر از حد مجاز می‌شود.";
    return {};
}
