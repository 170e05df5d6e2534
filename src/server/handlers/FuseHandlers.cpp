/*
 * Fuses three owned cards into a new one for gems, or spends three cards to open a booster slot on
 * another. Both requests first compare the uids with those of the last fuse; a match skips the
 * work and just returns the present state. Otherwise the cards are checked, then removed, and
 * their uids are noted for the next comparison.
 */
#include "server/handlers/Handlers.h"

#include "club/fuse/FuseRecords.h"
#include "club/fuse/FuseRules.h"
#include "core/players/PlayersHolder.h"
#include "server/NewCards.h"
#include "server/OwnedCards.h"
#include "server/Wallet.h"

/// By this the repeat of a fuse is known, since its cards are gone.
struct LastFuseDocument {
    std::vector<std::int64_t> uids;
};
BOOST_DESCRIBE_STRUCT(LastFuseDocument, (), (uids))

namespace {

using Uids = std::vector<std::int64_t>;

// The order of the uids counts: after {5, 8, 9}, a request with {8, 5, 9} is no repeat. An empty
// list is excluded because it would match the document of an account that has not fused yet.
bool IsRepeat(Call& call, const Uids& uids)
{
    return !uids.empty() && uids == call.Document<LastFuseDocument>().uids;
}

// The Player is built from the stored card. Lasting changes must be made to the card that
// OwnedCards::Get returns.
PlayerPtr OwnedPlayer(Call& call, std::int64_t uid)
{
    return Player::FromServer(OwnedCards::Get(call.Caller(), uid));
}

FuseRules::Cards ThreeOwnedCards(Call& call, const Uids& uids)
{
    // The set drops duplicates, so {5, 5, 9} leaves two and is refused; one card cannot be spent
    // twice.
    Require(Count(uids) == FuseRules::CardCount && std::set(uids.begin(), uids.end()).size() == uids.size());
    return Map(uids, [&](std::int64_t uid) { return OwnedPlayer(call, uid); });
}

void RequireNoObstacle(const QString& whyNot)
{
    Require(whyNot.isEmpty(), whyNot);
}

/// The bench goes first, so that no starter hands his slot to a card that is leaving too.
void Consume(Call& call, const FuseRules::Cards& cards)
{
    for (const PlayerPtr& card : SortedBy(cards, &Player::IsOnBoard))
        OwnedCards::Remove(call.Caller(), card->uid);
    // Taken from the unsorted cards, which keeps the order of the request that IsRepeat compares
    // with.
    call.Document<LastFuseDocument>().uids = Map(cards, &Player::uid);
}

// The request names the resulting card, so the server checks that these cards and boosts could
// yield it. Every requirement stands before the charge.
void Fuse(Call& call, const Uids& uids, FuseBoosts boosts, const QString& resultId)
{
    const FuseRules::Cards cards = ThreeOwnedCards(call, uids);
    const PlayerType rarity = cards.front()->Rarity();
    RequireNoObstacle(FuseRules::WhyNot(Squad::FromServer(*call.Caller().squad), rarity));
    // All cards are measured against the first, whose rarity therefore stands for the three.
    for (const PlayerPtr& card : cards)
        Require(FuseRules::IsFusable(*card) && FuseRules::IsSameTier(*card, *cards.front()));

    // The id comes from the request, so it is looked up only once it is known to exist.
    Require(PlayersHolder::HasId(resultId));
    const PlayerRecord result = PlayersHolder::FindById(resultId);
    Require(PlayersHolder::CanFuseYield(*result, rarity, FuseRules::HighestMaxOverall(cards),
                                        FuseRules::Chance(cards, boosts), Map(cards, &Player::id)));

    Wallet::Charge(call.Caller(), ResourceType::Gem, FuseRules::Price(cards, boosts));
    NewCards::Add(call.Caller(), *result);
    Consume(call, cards);
}

// Fuse takes the rarity from the owned cards, not from the request.
QString FusePlayers(Call& call)
{
    const auto [resultId, uids, rarity, boost1, boost2, resultRarity, overall] = call.Payload<FuseRequest>().value;
    if (!IsRepeat(call, uids))
        Fuse(call, uids, {boost1, boost2}, resultId);
    return Json::Write(std::pair{*call.Caller().squad, *call.Caller().res});
}

// The three cards are the whole price; no gems are charged.
void OpenBoosterSlot(Call& call, std::int64_t mainUid, const Uids& uids)
{
    const PlayerPtr main = OwnedPlayer(call, mainUid);
    const FuseRules::Cards cards = ThreeOwnedCards(call, uids);
    RequireNoObstacle(FuseRules::WhyNotBooster(Squad::FromServer(*call.Caller().squad), *main, cards));
    Require(main->BoosterSlot() < main->maxBoosterSlot);
    for (const PlayerPtr& card : cards)
        Require(FuseRules::IsBoosterMaterial(*main, *card));

    Consume(call, cards);
    // Fetched anew after Consume, as removing cards may move the others in the squad's list. The
    // empty id is the open slot.
    OwnedCards::Get(call.Caller(), mainUid).boosters.emplace_back("");
}

QString BoosterFusePlayers(Call& call)
{
    const auto [mainUid, uids, boosters] = call.Payload<BoosterFuseRequest>();
    if (!IsRepeat(call, uids))
        OpenBoosterSlot(call, mainUid, uids);
    return Json::Write(*call.Caller().squad);
}

} // namespace

void AddFuseHandlers(HandlerTable& table)
{
    table.Add("RequestToFusePlayerV3", FusePlayers);
    table.Add("RequestToBoosterFusePlayerV2", BoosterFusePlayers);
}
