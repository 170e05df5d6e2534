/*
 * Changes the caller's squad and team: formation, tactic, places, levels, stamina, sales and ended
 * staff contracts. Handlers work directly on the stored cards and build a `Player` or `Squad` from
 * them where a game rule has to be applied. Several requests can arrive twice, so swaps, refills,
 * sales and staff removals recognise work already done from the stored state. Paid steps charge
 * the wallet before they change a card.
 */
#include "club/squad/SquadPrices.h"
#include "club/squad/SquadRules.h"
#include "club/staff/StaffCatalogue.h"
#include "net/records/JobRequest.h"
#include "server/OwnedCards.h"
#include "server/Wallet.h"
#include "server/handlers/Handlers.h"

/// By this the repeat of a sale is known, since its card is gone.
struct LastSaleDocument {
    // Written only once a sale has gone through.
    QString id;
};
// Boost.Describe lets generic code reach the member by its name.
BOOST_DESCRIBE_STRUCT(LastSaleDocument, (), (id))

namespace {

QString UpdateFormation(Call& call)
{
    // Parsed and turned back into a name, so only a known formation is stored. Buying staff parses
    // this field again to measure the line-up.
    call.Caller().team->formationType = EnumName(Required(EnumParser<FormationType>::TryParse(call.request.data)));
    return Done;
}

QString UpdateTactic(Call& call)
{
    call.Caller().team->tacticType = EnumName(Required(EnumParser<TacticType>::TryParse(call.request.data)));
    return Done;
}

/// The request names the places from before the move, so a repeat finds them exchanged.
QString SwapPlayers(Call& call)
{
    // Each pair is a card's uid and the place that the game believes it holds.
    const auto places = call.Payload<std::vector<std::pair<std::int64_t, int>>>();
    Require(places.size() == 2);
    PlayerStruct& first = OwnedCards::Get(call.Caller(), places[0].first);
    PlayerStruct& second = OwnedCards::Get(call.Caller(), places[1].first);
    // With the cards at places 3 and 14, the request says {3, 14}. After the swap the first is at
    // 14 and the second at 3, so reading second then first gives {3, 14} again, which marks a
    // repeat.
    const std::pair before{places[0].second, places[1].second};
    if (std::pair{second.formationPosition, first.formationPosition} == before)
        return Done;

    // Neither swapped nor as the game believes: its view of the squad is out of date.
    Require(std::pair{first.formationPosition, second.formationPosition} == before);
    const Squad squad = Squad::FromServer(*call.Caller().squad);
    Require(!SquadRules::WouldFieldTwice(squad, *Player::FromServer(first), *Player::FromServer(second)),
            SquadRules::DuplicateMessage);
    // Only the places are exchanged; the references write straight into the stored cards.
    std::swap(first.formationPosition, second.formationPosition);
    return Done;
}

QString UpgradePlayer(Call& call)
{
    const auto [uid, amount, rarity] = call.Payload<JobRequest<std::tuple<std::int64_t, int, QString>>>().value;
    PlayerStruct& card = OwnedCards::Get(call.Caller(), uid);
    // Only the listed amounts are taken, and the same number is both the price in tokens and the
    // progress given.
    Require(Contains(SquadPrices::LevelUpAmounts, amount));
    Require(card.level < Player::MaxLevel, SquadRules::MaxLevelMessage);
    Wallet::Charge(call.Caller(), ResourceType::TToken, amount);

    // The levelling rule runs on a `Player` built from the card. Only level and xp are copied
    // back, so a further field that the rule should change must be copied here as well.
    const PlayerPtr player = Player::FromServer(card);
    player->UpgradePlayer(amount);
    card.level = player->level;
    card.xp = player->xp;
    return Wallet::Reply(call.Caller());
}

/// A rested card costs nothing, which makes a repeat free.
void Refill(Account& account, PlayerStruct& card)
{
    // The price depends on the present stamina, so it must be worked out before the next line
    // fills it up.
    Wallet::Charge(account, ResourceType::Coin, SquadPrices::Refill(card.stamina));
    card.stamina = Player::MaxStamina;
}

QString RefillPlayer(Call& call)
{
    Refill(call.Caller(), OwnedCards::Get(call.Caller(), call.Payload<JobRequest<std::int64_t>>().value));
    return Wallet::Reply(call.Caller());
}

QString RefillStarters(Call& call)
{
    // Starters are the cards whose place is below `StarterCount`. Each is charged separately, by
    // its own stamina.
    for (PlayerStruct& card : call.Caller().squad->players) {
        if (card.formationPosition < Player::StarterCount)
            Refill(call.Caller(), card);
    }
    return Wallet::Reply(call.Caller());
}

/// The list of remaining cards says which card is sold, and nothing else.
QString SellPlayer(Call& call)
{
    const auto [remaining, id] = call.Payload<std::pair<std::vector<PlayerStruct>, QString>>();
    const std::vector<std::int64_t> kept = Map(remaining, &PlayerStruct::uid);
    // With cards 1, 2 and 3 stored and 1 and 3 sent as remaining, card 2 is the one sold. These
    // are copies, so they stay valid once the card is removed.
    const std::vector<PlayerStruct> missing =
        Filter(call.Caller().squad->players, [&](const PlayerStruct& card) { return !Contains(kept, card.uid); });
    QString& lastSold = call.Document<LastSaleDocument>().id;
    // Nothing is missing on a repeat, as the card has already left the squad. Before the first
    // sale `lastSold` is empty, so an empty id must not count as a match.
    if (missing.empty() && !id.isEmpty() && id == lastSold)
        return Wallet::Reply(call.Caller());

    // Exactly one card may be missing, and the size is tested first because `front` needs an
    // element.
    Require(missing.size() == 1 && missing.front().id == id);
    const PlayerPtr sold = Player::FromServer(missing.front());
    // Measured while the card is still in the squad, before the removal.
    Require(!Squad::FromServer(*call.Caller().squad).IsLowPlayer(), SquadRules::LowSquadMessage);
    OwnedCards::Remove(call.Caller(), sold->uid);
    Wallet::Credit(call.Caller(), ResourceType::Coin, SquadPrices::Sale(sold->Overall(), sold->cardType));
    lastSold = id;
    return Wallet::Reply(call.Caller());
}

/// It comes before the upload of the match that used the contract up, so one match may still be stored.
QString RemoveStaff(Call& call)
{
    const auto [type, id] = call.Payload<std::pair<StaffType, QString>>();
    StaffItem& slot = (*call.Caller().staff)[type];
    // When another person or nobody is current, nothing changes and the reply is still `Done`,
    // which covers a repeat.
    if (slot.current == id) {
        Require(slot.GetCurrentDuration() <= 1, "این قرارداد هنوز به پایان نرسیده است.");
        // The contract and the selection go together, or the slot would name a person without a
        // contract.
        slot.list.RemoveByKey(id);
        slot.current = NoStaffId;
    }
    return Done;
}

} // namespace

void AddSquadHandlers(HandlerTable& table)
{
    // The staff market's handlers look up their offers in this same catalogue.
    table.Listen(table.OnStart, [](Call& call) { StaffCatalogue::InitializeStaffData(call.config); });
    table.Add("RequestToUpdateFormation", UpdateFormation);
    table.Add("RequestToUpdateTactic", UpdateTactic);
    table.Add("RequestToUpdatePlayersPosition", SwapPlayers);
    table.Add("RequestToUpgradePlayersV2", UpgradePlayer);
    table.Add("RequestToIncreacePlayersStamina", RefillPlayer);
    table.Add("RequestToIncreaceFormationPlayersStamina", RefillStarters);
    table.Add("RequestToSellPlayersV2", SellPlayer);
    table.Add("RequestToRemoveStaff", RemoveStaff);
}
