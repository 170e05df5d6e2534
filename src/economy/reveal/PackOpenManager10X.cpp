/*
 * Runs the reveal of a large pack: the purchase event fills the view with covered cards, and one
 * coroutine bursts the wrapper and later unlocks the way back. Turning the cards runs beside that
 * timeline. A single tap and UncoverAll both pass through Uncover, so whichever card is turned
 * last sets off the celebration.
 */
#include "economy/reveal/PackOpenManager10X.h"

#include "economy/packs/PackBuyManager.h"
#include "economy/reveal/PackOpenManager.h"
#include "economy/reveal/RevealRarity.h"
#include "engine/base/Lists.h"
#include "engine/tasks/Wait.h"
#include "shell/audio/SoundManager.h"

namespace {

constexpr double SecondsUntilBack = 5;
constexpr double SecondsBetweenTurns = 0.2;

Pack10XItemShowContent Covered(const PlayerPtr& player)
{
    return {.cardController = PlayerCardController::Of(*player, {.showSituations = true}),
            .light = RevealRarity::Light(player->Rarity()),
            .isRare = RevealRarity::IsRare(player->Rarity())};
}

} // namespace

PackOpenManager10X::PackOpenManager10X()
{
    Listen(PackBuyManager::OnOpenPackX10, &PackOpenManager10X::Active);
}

void PackOpenManager10X::Active(const std::vector<PlayerPtr>& players, const QString& wrapper)
{
    view = {.panel = true, .wrapper = wrapper, .cards = Map(players, Covered)};
    // The minimum lets resize only shorten the list; a smaller pack is not padded with blank
    // cards.
    view.cards.resize(std::min(Count(players), Pack::TenPlayers));
    _animator.Replace(Deal());
}

void PackOpenManager10X::Uncover(int index)
{
    // The exchange covers a repeated tap: it clears the mask and returns the old value, so a card
    // that is already turned plays no second sound and cannot celebrate twice.
    if (!HasIndex(view.cards, index) || !std::exchange(view.cards[index].maskObject, false))
        return;
    if (view.cards[index].isRare)
        SoundManager::Ins().PackReveal();
    else
        SoundManager::Ins().PackClue();
    if (std::ranges::none_of(view.cards, &Pack10XItemShowContent::maskObject))
        CelebrateBest();
}

Task<> PackOpenManager10X::UncoverAll()
{
    // The panel is checked again after each wait, so closing it stops the turning. Cards already
    // turned cost no delay.
    for (int index = 0; view.panel && index < Count(view.cards); ++index) {
        if (view.cards[index].maskObject) {
            Uncover(index);
            co_await Delay(SecondsBetweenTurns);
        }
    }
}

void PackOpenManager10X::CelebrateBest()
{
    // Pairs compare rarity first and strength only on a tie, so a rarer card of 80 beats a
    // commoner one of 90.
    const auto worth = [](const Pack10XItemShowContent& card) {
        return std::pair(card.cardController.rarity, card.cardController.playerOverall);
    };
    // The list cannot be empty here, because Uncover has just turned one of its cards. Of equal
    // cards the first wins.
    std::ranges::max_element(view.cards, {}, worth)->isBest = true;
    view.isAllTurned = true;
    SoundManager::Ins().Cheer();
}

void PackOpenManager10X::Close()
{
    if (view.backButton)
        view.panel = false;
}

Task<> PackOpenManager10X::Deal()
{
    SoundManager::Ins().PackCharge();
    co_await Delay(PackOpenManager::WrapperSeconds);
    view.isDealt = true;
    SoundManager::Ins().PackReveal();
    // Counts from the start of the reveal: 1.8 seconds of foil and then 3.2 more make the 5.
    co_await Delay(SecondsUntilBack - PackOpenManager::WrapperSeconds);
    view.backButton = true;
}
