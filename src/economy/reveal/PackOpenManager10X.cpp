#include "economy/reveal/PackOpenManager10X.h"

#include "economy/packs/PackBuyManager.h"
#include "economy/reveal/PackOpenManager.h"
#include "engine/base/Lists.h"
#include "engine/tasks/Wait.h"
#include "shell/audio/SoundManager.h"

namespace {

constexpr double SecondsUntilBack = 5;

Pack10XItemShowContent Covered(const PlayerPtr& player)
{
    return {.cardController = PlayerCardController::Of(*player, {.showSituations = true}),
            .typeColor = player->CardTypeColor(),
            .isRare = IsRare(player->Rarity())};
}

} // namespace

PackOpenManager10X::PackOpenManager10X()
{
    Listen(PackBuyManager::OnOpenPackX10, &PackOpenManager10X::Active);
}

void PackOpenManager10X::Active(const std::vector<PlayerPtr>& players, const QString& wrapper)
{
    view = {.panel = true, .wrapper = wrapper, .cards = Map(players, Covered)};
    view.cards.resize(std::min(Count(players), Pack::TenPlayers));
    _animator.Replace(Deal());
}

void PackOpenManager10X::Uncover(int index)
{
    if (!HasIndex(view.cards, index) || !std::exchange(view.cards[index].maskObject, false))
        return;
    if (view.cards[index].isRare)
        SoundManager::Ins().PackReveal();
    else
        SoundManager::Ins().PackClue();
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
    co_await Delay(SecondsUntilBack - PackOpenManager::WrapperSeconds);
    view.backButton = true;
}
