/*
 * Sells boosters and skills for the slots of an owned card, drawn at random or chosen by the user,
 * and sells further empty skill slots. Two handlers serve both kinds of add-on, with the kind
 * bound in at registration to supply the list, tokens, prices and texts. Each builds a Slot, which
 * checks the request, and goes through Fill unless the list sent along shows that the purchase has
 * already happened.
 */
#include "server/handlers/Handlers.h"

#include "club/addons/AddOn.h"
#include "core/util/Utilities.h"
#include "server/OwnedCards.h"
#include "server/Wallet.h"

// Every request carries the card's list from before the purchase, by which a repeat is known.

namespace {

using Ids = std::vector<QString>;

/// The booster or skill slot that a request names.
class Slot {
public:
    // The ids are copied out of a temporary Player, so a change to them reaches the account only
    // through Fill.
    Slot(Call& call, const AddOnKind& kind, std::int64_t uid, int index)
        : _account(call.Caller()),
          _card(OwnedCards::Get(_account, uid)),
          _kind(kind),
          _ids((*Player::FromServer(_card)).*kind.list),
          _index(index)
    {
        // Must come first, since Held() indexes the list without a check of its own.
        Require(HasIndex(_ids, index));
        Require(!kind.IsInnate(_card.id, Held()), kind.texts.noun + " ذاتی بازیکن قابل تعویض نیست.");
    }

    const QString& Held() const { return _ids[_index]; }
    bool CardHas(const QString& id) const { return Contains(_ids, id); }

    // With "" sent for the slot and "b" held now, the purchase has happened. If both are "b", this
    // is a new purchase that replaces it. An index beyond the sent list counts as not filled.
    bool WasFilledSince(const Ids& before) const
    {
        return HasIndex(before, _index) && before[_index] != Held() && !Held().isEmpty();
    }

    void Fill(const QString& id, ResourceType token, int price)
    {
        Wallet::Charge(_account, token, price);
        _ids[_index] = id;
        _card.*_kind.storedList = _ids;
    }

    QString Reply() const { return Json::Write(std::tuple{*_account.res, _ids, Held()}); }

private:
    Account& _account;
    PlayerStruct& _card;
    const AddOnKind& _kind;
    // Declared after _card and _kind, because its initialiser reads both.
    Ids _ids;
    int _index;
};

QString AddRandom(const AddOnKind& kind, Call& call)
{
    const auto [uid, before, index] = call.Payload<std::tuple<std::int64_t, Ids, int>>();
    Slot slot(call, kind, uid, index);
    if (!slot.WasFilledSince(before)) {
        // The add-on being replaced is on the card too, so a draw never returns the one already in
        // the slot.
        const std::vector<AddOn> pool =
            Filter(kind.All(), [&](const AddOn& addOn) { return addOn.active && !slot.CardHas(addOn.id); });
        Require(!pool.empty(), kind.texts.duplicate);
        slot.Fill(pool[Utilities::Random(0, Count(pool) - 1)].id, kind.randomToken, kind.RandomCost());
    }
    return slot.Reply();
}

// A repeat must also find the requested id in the slot. If the slot was filled with something else
// meanwhile, the request counts as a new purchase. The price is read from the kind's choices, not
// from the request.
QString AddChosen(const AddOnKind& kind, Call& call)
{
    const auto [uid, id, before, index] = call.Payload<std::tuple<std::int64_t, QString, Ids, int>>();
    Slot slot(call, kind, uid, index);
    if (!slot.WasFilledSince(before) || slot.Held() != id) {
        const std::vector<AddOn> choices = kind.Choices();
        const AddOn& chosen = Required(FindBy(choices, &AddOn::id, id));
        // Stands inside the branch because a repeat would find its own purchase on the card and be
        // refused.
        Require(!slot.CardHas(id), kind.texts.duplicate);
        slot.Fill(id, kind.chosenToken, chosen.price);
    }
    return slot.Reply();
}

// The count of slots tells a repeat from a sale. With two ids sent, a card with two slots is sold
// a third, one with three gets just the reply, and any other count is refused.
QString AddSkillSlot(Call& call)
{
    const auto [uid, before] = call.Payload<std::pair<std::int64_t, Ids>>();
    PlayerStruct& card = OwnedCards::Get(call.Caller(), uid);
    const PlayerPtr player = Player::FromServer(card);
    if (player->SkillSlot() != Count(before) + 1) {
        Require(player->SkillSlot() == Count(before));
        Require(player->SkillSlot() < player->maxSkillSlot, NoSkillSlotMessage);
        const int price = Required(SkillSlotPrice(player->SkillSlot()), NoSkillSlotMessage);
        Wallet::Charge(call.Caller(), ResourceType::Gem, price);
        // An empty id is an open slot. It goes to the stored card, as player is a separate object
        // built from it.
        card.skills.emplace_back("");
    }
    return Wallet::Reply(call.Caller());
}

} // namespace

void AddAddOnHandlers(HandlerTable& table)
{
    // bind_front keeps a copy of the kind in each handler, and the Slot's reference points to that
    // copy.
    const AddOnKind& booster = AddOnKind::Of(InputStatsType::Booster);
    const AddOnKind& skill = AddOnKind::Of(InputStatsType::Skill);
    table.Add("RequestToAddBoosterRaToPlayerV2", std::bind_front(AddRandom, booster));
    table.Add("RequestToAddBoosterSeToPlayerV2", std::bind_front(AddChosen, booster));
    table.Add("RequestToAddSkillRaToPlayerV2", std::bind_front(AddRandom, skill));
    table.Add("RequestToAddSkillSeToPlayerV2", std::bind_front(AddChosen, skill));
    table.Add("RequestToAddSkillSlotV2", AddSkillSlot);
}
