/*
 * Plays the reveal of a single new player, from a pack or from FuseManager. Active fills the view
 * and starts PlayClues, which steps through the stages and ends in ShowCard; Skip jumps straight
 * to ShowCard with its own wait. The view's flags carry the state: `skipButton` allows one skip,
 * and `backButton` must be set before Close works.
 */
#include "economy/reveal/PackOpenManager.h"

#include "club/fuse/FuseManager.h"
#include "core/util/CountryFlagHolder.h"
#include "economy/packs/PackBuyManager.h"
#include "economy/reveal/RevealRarity.h"
#include "engine/reflect/EnumParser.h"
#include "engine/tasks/Wait.h"
#include "season/reference/TeamDataHolder.h"
#include "shell/audio/SoundManager.h"

namespace {

constexpr double SecondsUntilBack = 7;
constexpr double BurstSeconds = 0.5;
constexpr double ClueSeconds = 0.9;
// What is left of the 7 seconds after the wrapper, the burst and the clues: 7 - 0.5 - 2.7 = 3.8,
// less WrapperSeconds.
constexpr double CardSeconds = SecondsUntilBack - PackOpenManager::WrapperSeconds - BurstSeconds - 3 * ClueSeconds;
constexpr double SkippedCardSeconds = 1;

/// In the order of PlayerRole.
const char* const RoleNames[] = {"دروازه‌بان", "مدافع", "هافبک", "مهاجم"};

/// The highest rarity that the lights give away, in the order of RevealStage.
constexpr PlayerType RarityHints[] = {PlayerType::Standard, PlayerType::Premium,   PlayerType::Special,
                                      PlayerType::Epic,     PlayerType::Legendary, PlayerType::Icons};

} // namespace

PackOpenManager::PackOpenManager()
{
    Listen(PackBuyManager::OnOpenPack, &PackOpenManager::Active);
    // This event brings no wrapper, so the lambda lets Active use its default.
    Listen(FuseManager::OnAddPlayer, [this](const Player& player) { Active(player); });
}

void PackOpenManager::Active(const Player& player, const QString& wrapper)
{
    // Replaces the whole view, which also resets `stage` and `backButton` from the last reveal.
    view = {.panel = true,
            .skipButton = true,
            .wrapper = wrapper,
            .cardController = PlayerCardController::Of(player, {.showSituations = true}),
            .countryFlag = CountryFlagHolder::GetFlag(player.nationality),
            .teamLogo = TeamDataHolder::GetLogo(player.team),
            .pos = EnumName(player.MainPosition()),
            .nationName = TeamDataHolder::GetTeamNameFa(player.nationality.toLower()),
            .roleName = RoleNames[std::size_t(player.Role())],
            .teamName = TeamDataHolder::GetTeamNameFa(player.team),
            .type = player.CardType(),
            .typeColor = player.CardTypeColor(),
            .playerName = player.name_fa,
            .maxOverall = player.max_overall,
            .isRare = RevealRarity::IsRare(player.Rarity())};
    _animator.Replace(PlayClues());
}

void PackOpenManager::Skip()
{
    // exchange lets just the first tap through; a second finds the flag already down.
    if (std::exchange(view.skipButton, false))
        _animator.Replace(ShowCard(SkippedCardSeconds));
}

void PackOpenManager::Close()
{
    if (view.backButton)
        view.panel = false;
}

void PackOpenManager::Enter(RevealStage stage)
{
    view.stage = stage;
    // The lower of the two wins: an Epic card under a Premium cap lights as Premium, under a
    // Legendary cap as Epic.
    const PlayerType hint = std::min(view.cardController.rarity, RarityHints[std::size_t(stage)]);
    view.light = RevealRarity::Light(hint);
}

Task<> PackOpenManager::PlayClues()
{
    SoundManager::Ins().PackCharge();
    co_await Delay(WrapperSeconds);
    Enter(RevealStage::Burst);
    SoundManager::Ins().Kick();
    co_await Delay(BurstSeconds);
    // Counted from the burst, the clues come at 0.5, 1.4 and 2.3 seconds, and the card at 3.2.
    for (const RevealStage clue : {RevealStage::Nation, RevealStage::Position, RevealStage::Club}) {
        Enter(clue);
        SoundManager::Ins().PackClue();
        co_await Delay(ClueSeconds);
    }
    co_await ShowCard(CardSeconds);
}

Task<> PackOpenManager::ShowCard(double secondsUntilBack)
{
    // A skip while the card is showing gets here a second time and must not repeat the sounds; it
    // just changes the wait.
    if (view.stage != RevealStage::Card) {
        Enter(RevealStage::Card);
        SoundManager::Ins().PackReveal();
        if (view.isRare)
            SoundManager::Ins().Cheer();
    }
    co_await Delay(secondsUntilBack);
    view.skipButton = false;
    view.backButton = true;
}
