#include "economy/reveal/PackOpenManager.h"

#include "club/fuse/FuseManager.h"
#include "core/util/CountryFlagHolder.h"
#include "economy/packs/PackBuyManager.h"
#include "engine/reflect/EnumParser.h"
#include "engine/tasks/Wait.h"
#include "season/reference/TeamDataHolder.h"
#include "shell/audio/SoundManager.h"

namespace {

constexpr double SecondsUntilBack = 7;
constexpr double ClueSeconds = 1;
constexpr double CardSeconds = SecondsUntilBack - PackOpenManager::WrapperSeconds - 3 * ClueSeconds;
constexpr double SkippedCardSeconds = 1;

} // namespace

PackOpenManager::PackOpenManager()
{
    Listen(PackBuyManager::OnOpenPack, &PackOpenManager::Active);
    Listen(FuseManager::OnAddPlayer, [this](const Player& player) { Active(player); });
}

void PackOpenManager::Active(const Player& player, const QString& wrapper)
{
    view = {.panel = true,
            .skipButton = true,
            .wrapper = wrapper,
            .cardController = PlayerCardController::Of(player, {.showSituations = true}),
            .countryFlag = CountryFlagHolder::GetFlag(player.nationality),
            .teamLogo = TeamDataHolder::GetLogo(player.team),
            .pos = EnumName(player.MainPosition()),
            .type = player.CardType(),
            .typeColor = player.CardTypeColor(),
            .playerName = player.name_fa,
            .isRare = IsRare(player.Rarity())};
    _animator.Replace(PlayClues());
}

void PackOpenManager::Skip()
{
    if (std::exchange(view.skipButton, false))
        _animator.Replace(ShowCard(SkippedCardSeconds));
}

void PackOpenManager::Close()
{
    if (view.backButton)
        view.panel = false;
}

Task<> PackOpenManager::PlayClues()
{
    SoundManager::Ins().PackCharge();
    co_await Delay(WrapperSeconds);
    for (const RevealStage clue : {RevealStage::Nation, RevealStage::Position, RevealStage::Club}) {
        view.stage = clue;
        SoundManager::Ins().PackClue();
        co_await Delay(ClueSeconds);
    }
    co_await ShowCard(CardSeconds);
}

Task<> PackOpenManager::ShowCard(double secondsUntilBack)
{
    if (std::exchange(view.stage, RevealStage::Card) != RevealStage::Card) {
        SoundManager::Ins().PackReveal();
        if (view.isRare)
            SoundManager::Ins().Cheer();
    }
    co_await Delay(secondsUntilBack);
    view.skipButton = false;
    view.backButton = true;
}
