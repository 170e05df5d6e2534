/*
 * Sells an add-on in three stages. The slot event fills the view and remembers type, player id and
 * slot index. A request then looks the player up in the squad, checks the balance and asks for
 * confirmation. Purchase is handed over as the callback; it sends the prepared payload and puts
 * the reply into the player, the wallet and the two pop-ups. Players are found again by id at each
 * stage, since the squad may change between them.
 */
#include "club/addons/AddOnShop.h"

#include "club/addons/AddOnSuccessPanel.h"
#include "club/squad/SquadHandler.h"
#include "core/data/DataManager_Resources.h"
#include "core/data/DataManager_Squad.h"
#include "net/requests/Requests.h"
#include "shell/notices/ConfirmPaymentManager.h"
#include "shell/notices/LocalNotificationManager.h"

AddOnShop::AddOnShop()
{
    Listen(StatsViewer::OnSelectSlot, &AddOnShop::Initialize);
}

void AddOnShop::RequestRa()
{
    const AddOnKind& kind = AddOnKind::Of(_slot.type);
    const PlayerPtr player = SquadHandler::Find(_slot.uid);
    if (!player || !DataManager_Resources::Checking(kind.randomToken, kind.RandomCost()))
        return;
    Confirm("شانسی", kind.RandomCost(), kind.randomToken,
            kind.IsBooster() ? RequestToAddBoosterRaToPlayerV2::Uri() : RequestToAddSkillRaToPlayerV2::Uri(),
            Json::Write(std::tuple{player->uid, (*player).*kind.list, _slot.index}));
}

void AddOnShop::RequestSe(const QString& id)
{
    const AddOnKind& kind = AddOnKind::Of(_slot.type);
    const PlayerPtr player = SquadHandler::Find(_slot.uid);
    const std::optional<AddOn> choice = FindChoice(id);
    if (!player || !choice || !DataManager_Resources::Checking(kind.chosenToken, choice->price))
        return;
    // The whole list is searched, not just the other slots, so choosing what this very slot
    // already holds is refused too.
    if (Contains((*player).*kind.list, id)) {
        LocalNotificationManager::Ins().Error(kind.DuplicateMessage());
        return;
    }
    Confirm("انتخابی", choice->price, kind.chosenToken,
            kind.IsBooster() ? RequestToAddBoosterSeToPlayerV2::Uri() : RequestToAddSkillSeToPlayerV2::Uri(),
            Json::Write(std::tuple{player->uid, id, (*player).*kind.list, _slot.index}));
}

void AddOnShop::ViewDetails(const QString& id)
{
    if (const std::optional<AddOn> choice = FindChoice(id))
        AddOnSuccessPanel::Ins().SuccessPanel(AddOnKind::Of(_slot.type), *choice);
}

void AddOnShop::Initialize(InputStatsType type, PlayerPtr player, int slot)
{
    const AddOnKind& kind = AddOnKind::Of(type);
    _slot = {type, player->uid, slot};
    const std::vector<QString>& ids = (*player).*kind.list;
    // A slot index beyond the list, or an id that Find does not know, leaves this empty, and the
    // view then shows the open-slot picture.
    const std::optional<AddOn> held = HasIndex(ids, slot) ? kind.Find(ids[slot]) : std::nullopt;
    view = {
        .noun = kind.noun,
        .randomToken = kind.randomToken,
        .chosenToken = kind.chosenToken,
        .randomCost = kind.RandomCost(),
        .items = Map(kind.Choices(), std::bind_front(AddOnItem::Of, kind)),
        .heldIcon = (held ? AddOnItem::Of(kind, *held) : AddOnItem::OpenSlot(kind)).icon,
    };
}

// Returns a copy, because the pointer found refers into a local list that ends with this call. An
// unknown id gives nothing, and both callers then do nothing.
std::optional<AddOn> AddOnShop::FindChoice(const QString& id) const
{
    const std::vector<AddOn> choices = AddOnKind::Of(_slot.type).Choices();
    const AddOn* found = FindBy(choices, &AddOn::id, id);
    return found ? std::optional(*found) : std::nullopt;
}

void AddOnShop::Confirm(const QString& manner, int price, ResourceType token, const QString& uri,
                        const QString& payload)
{
    // The slot, address and payload are copied into the callback, so opening another slot while
    // the question is showing does not redirect the purchase.
    ConfirmPaymentManager::Ins().Ask(QString("آیا مایل به خرید %1 %2 هستید؟").arg(view.noun, manner), price, token,
                                     std::bind_front(Purchase, _slot, uri, payload));
}

Task<> AddOnShop::Purchase(Slot slot, QString uri, QString payload)
{
    using Reply = std::tuple<ResourceCollection, std::vector<QString>, QString>;
    const auto reply = co_await Adapters::RequestAs<Reply>(uri, payload);
    // The card may have left the squad while the request ran, so it is looked up only after the
    // reply.
    const PlayerPtr player = SquadHandler::Find(slot.uid);
    if (!reply || !player)
        co_return;

    const auto& [wallet, list, id] = *reply;
    // Taken from the copied slot, not from the current one, which may by now be of the other kind.
    const AddOnKind& kind = AddOnKind::Of(slot.type);
    (*player).*kind.list = list;
    DataManager_Squad::Call();
    DataManager_Resources::Sync(wallet);
    ConfirmPaymentManager::Ins().Deactive();

    // For a random purchase the reply's id is the first word of what was drawn. An id that Find
    // lacks still updates the list and wallet, but opens no pop-up.
    if (const std::optional<AddOn> bought = kind.Find(id)) {
        AddOnSuccessPanel::Ins().SuccessPanel(kind, *bought);
        StatsViewer::Ins().Initialize(player, slot.type, bought->stats, kind.noun + " " + bought->name, false, true,
                                      slot.index, bought->target_positions);
    }
}
