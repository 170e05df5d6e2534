/*
 * Drives the fuse screen from three inputs: the picker's slots, the two boost switches and the
 * player's resources. A change in any of them leads to Refresh, which works out prices, chances
 * and buttons anew. SubmitFuse draws the result locally, sends it with the used cards, and gives
 * the reply to Apply, which replaces the squad, clears the slots and shows the card. The card
 * shown comes from the reply's squad where that holds a new one.
 */
#include "club/fuse/FuseManager.h"

#include "club/fuse/FuseRecords.h"
#include "club/fuse/FuseSubmission.h"
#include "club/squad/SquadHandler.h"
#include "core/config/GameValues.h"
#include "core/data/DataManager.h"
#include "core/data/DataManager_Resources.h"
#include "core/data/DataManager_UserGameplayData.h"
#include "core/players/PlayerTypeHelper.h"
#include "core/players/PlayersHolder.h"
#include "events/campaign/DataManager_Campaign.h"
#include "net/requests/Requests.h"
#include "shell/notices/LocalNotificationManager.h"

namespace {

QString ChanceText(const QString& cardType, int percent)
{
    return QString("بازیکن %1 %2 درصد").arg(PlayerTypeHelper::CardType(cardType)).arg(percent);
}

/// The record of the card that the squad gains. It is not the one just drawn when the server had already fused these
/// cards, and its reply was lost.
PlayerRecord GainedIn(const SquadCollection& squad, PlayerRecord drawn)
{
    // Compares the reply with the squad still held locally, so it must run before Apply replaces
    // that squad; afterwards no card would look new.
    const PlayerStruct* gained =
        FindIf(squad.players, [](const PlayerStruct& card) { return !SquadHandler::Find(card.uid); });
    return gained ? PlayersHolder::FindById(gained->id) : drawn;
}

} // namespace

FuseManager::FuseManager(FusePicker& picker) : _picker(picker)
{
    Listen(picker.OnChange, &FuseManager::Refresh);
    // The boost buttons depend on the gem balance, so they are worked out again when resources
    // arrive.
    Listen(DataManager::OnReciveResource, &FuseManager::Refresh);
}

void FuseManager::Boost1()
{
    _boosts.first = !_boosts.first;
    Refresh();
}

void FuseManager::Boost2()
{
    _boosts.second = !_boosts.second;
    Refresh();
}

void FuseManager::ResetSlots()
{
    // Cleared first, because resetting the picker raises OnChange, and the Refresh that follows
    // would otherwise still show the old boosts.
    _boosts = {};
    _picker.ResetSlots();
}

Task<> FuseManager::SubmitFuse()
{
    const FuseRules::Cards cards = _picker.Picked();
    // The full check comes first, since CanSubmit reads the front card and an empty list has none.
    if (!_picker.IsFull() || !CanSubmit(cards))
        co_return;

    const int overall = FuseRules::HighestMaxOverall(cards);
    const PlayerRecord result = PlayersHolder::GetPlayerForFuse(
        cards.front()->Rarity(), overall, FuseRules::Chance(cards, _boosts), Map(cards, &Player::id));
    // No record could be drawn, so nothing is sent and the cards stay in their slots.
    if (!result) {
        LocalNotificationManager::Ins().Error("مشکلی بوجود آمده است لطفا دوباره امتحان کنید.");
        co_return;
    }

    const FuseRequest request{.value = {result->id, Map(cards, &Player::uid), cards.front()->cardType, _boosts.first,
                                        _boosts.second, result->cardType, overall}};
    using Reply = std::pair<SquadCollection, ResourceCollection>;
    if (const auto reply = co_await RequestToFusePlayerV3::RequestAs<Reply>(Json::Write(request)))
        co_await Apply(GainedIn(reply->first, result), reply->first, reply->second);
}

void FuseManager::Refresh()
{
    const FuseRules::Cards cards = _picker.Picked();
    // The first card slotted clears the last result. With empty slots the result stays, which is
    // how it survives the refreshes after a fuse. Boosts are dropped for a rarity that cannot
    // rise, as there is no chance to improve.
    if (!cards.empty()) {
        view.cardController = {};
        if (!FuseRules::CanRise(cards.front()->Rarity()))
            _boosts = {};
    }
    const GameValues& values = GameValues::Get();
    view.percent1 = BoostButton(values.fuseBoost1Percent, values.fuseBoost1Price, _boosts.first);
    view.percent2 = BoostButton(values.fuseBoost2Percent, values.fuseBoost2Price, _boosts.second);
    view.submit = _picker.IsFull();
    view.legendaryUpgradePrice = FuseRules::LegendaryPrice(cards);
    view.price = view.submit ? FuseRules::Price(cards, _boosts) : 0;
    UpdatePercentTexts(cards);
}

void FuseManager::UpdatePercentTexts(const FuseRules::Cards& cards)
{
    // Besides showing placeholders, this return keeps front() below from being called on an empty
    // list.
    if (!_picker.IsFull()) {
        view.percent1Text = view.percent2Text = "--";
        view.percent1Color = view.percent2Color = Qt::gray;
        view.chanceFill = 0;
        return;
    }
    const Player& card = *cards.front();
    view.percent1Color = view.percent2Color = card.CardTypeColor();
    // At a rarity that cannot rise the outcome is certain: the first text says 100 percent, the
    // second gives an overall instead of a chance, and the bar is full.
    if (!FuseRules::CanRise(card.Rarity())) {
        view.percent1Text = ChanceText(card.cardType, 100);
        view.percent2Text = QString(" با قدرت: %1").arg(FuseRules::HighestMaxOverall(cards) + 1);
        view.chanceFill = 1;
        return;
    }
    // A chance of 30 gives 70 percent for the same rarity, 30 for the next one, and a bar filled
    // to 0.3.
    const int chance = FuseRules::Chance(cards, _boosts);
    // Adding one relies on PlayerType listing the rarities in rising order; the check above has
    // already turned away a rarity with nothing above it.
    const QString nextRarity = EnumName(PlayerType(static_cast<int>(card.Rarity()) + 1));
    view.percent1Text = ChanceText(card.cardType, 100 - chance);
    view.percent2Text = ChanceText(nextRarity, chance);
    view.percent2Color = PlayerTypeHelper::CardTypeColor(nextRarity);
    view.chanceFill = static_cast<float>(chance) / 100;
}

/// A boost that is on can always be switched off again.
FuseBoostButton FuseManager::BoostButton(int percent, int basePrice, bool active) const
{
    FuseBoostButton button{.boostPercent = QString("+%1 درصد \nشانس").arg(percent), .usable = active, .active = active};
    const FuseRules::Cards cards = _picker.Picked();
    // The price stays absent here, also for cards that cannot rise, and only a boost already on is
    // usable.
    if (cards.empty() || !FuseRules::CanRise(cards.front()->Rarity()))
        return button;
    button.price = FuseRules::GetBoostPrice(cards.front()->Rarity(), basePrice);
    // Tests the boost's own price alone; CanSubmit later tests the price of the fuse with its
    // boosts.
    button.usable |= _picker.IsFull() && DataManager_Resources::CheckingGemLocal(*button.price, false);
    return button;
}

bool FuseManager::CanSubmit(const FuseRules::Cards& cards) const
{
    // The rules are asked first, so the gem check is skipped when they already forbid the fuse.
    // Needs at least one card.
    return FuseSubmission::MayProceed(FuseRules::WhyNot(DataManager::data->squad, cards.front()->Rarity())) &&
           DataManager_Resources::CheckingGemLocal(FuseRules::Price(cards, _boosts));
}

// Takes its arguments by value, since it suspends and must not depend on the caller's data.
Task<> FuseManager::Apply(PlayerRecord result, SquadCollection squad, ResourceCollection wallet)
{
    FuseSubmission::ReplaceSquad(squad);
    ResetSlots();
    // Set once the slots are empty: a Refresh that still found cards would wipe it.
    view.cardController = PlayerCardController::Of(*result, {.showSituations = true});
    OnAddPlayer.Raise(*result);
    co_await DataManager_UserGameplayData::RequestToUpdateTaskServerData("fuse", 1);
    DataManager_Resources::Sync(wallet);
    co_await DataManager_Campaign::UpdateCondition(CampaignConditionType::FusePlayers, 1);
}
