/*
 * Keeps the line-up's view in step with the squad, the formation and changed cards. Each of these
 * leads to InitializePlayers, which rebuilds the starters, the bench and the best cards and then
 * announces the overalls. The starters it stores also serve GetPlayersOverall and the team of the
 * week bonus, so they must be current before those announcements.
 */
#include "club/gameplan/GamePlanSquadManager.h"

#include "club/gameplan/FormationManager.h"
#include "club/player/PlayerDetailsManager.h"
#include "core/data/DataManager.h"
#include "core/data/DataManager_Squad.h"
#include "core/players/PlayersHolder.h"
#include "engine/base/Random.h"
#include "season/reference/TOW.h"
#include "shell/navigation/CanvasManager.h"

namespace {

constexpr PlayerCardOptions OwnCard{.hasStaminaController = true, .showSituations = true};
constexpr int BestPlayerCount = 3;

/// The bonus is capped at what this many of the club's players are worth in percent.
constexpr int TOWCapPlayers = 5;

// With a percent of 2, three matching players and an overall of 80, the share is 6 and the bonus
// 4.8, cut to 4; the cap would be 10. A match too small to reach 1 still earns 1, and no match
// earns 0.
int TOWBonus(int formationOverall, const std::vector<QString>& clubs)
{
    const double share = Sum(clubs, [](const QString& club) { return club == TOW::team ? TOW::percent : 0.0; });
    if (share == 0)
        return 0;
    const int bonus = static_cast<int>(share / 100 * formationOverall);
    return bonus < 1 ? 1 : std::min(bonus, static_cast<int>(TOW::percent * TOWCapPlayers));
}

PlayerCardController BenchCard(const PlayerPtr& player)
{
    PlayerCardController card = PlayerCardController::Of(*player, OwnCard);
    card.SetOnBenchOverall(*player);
    return card;
}

std::vector<PlayerCardController> BestCards(const Squad& squad)
{
    std::vector<PlayerPtr> best = SortedBy(squad.players, [](const PlayerPtr& player) { return -player->Overall(); });
    // The smaller count keeps `resize` from padding a short squad with null pointers, which the
    // Map below would dereference.
    best.resize(std::min(Count(best), BestPlayerCount));
    return Map(best, [](const PlayerPtr& player) { return PlayerCardController::Of(*player); });
}

} // namespace

int GamePlanSquadManager::GetTOWOVerall(int formationOverall, const std::vector<QString>& teamPlayersId)
{
    const std::vector<PlayerRecord> records = Map(teamPlayersId, PlayersHolder::FindById);
    // A single id without a record leaves the clubs incomplete, so a small random bonus stands in
    // for the calculated one.
    if (Contains(records, nullptr))
        return Random::Range(0, 2);
    return TOWBonus(formationOverall, Map(records, &Player::team));
}

int GamePlanSquadManager::GetTOWOVerall() const
{
    // Before the first layout arrives `_starters` is empty, which makes the bonus 0.
    return TOWBonus(DataManager::data->squad.FormationOverall() / Player::StarterCount, Map(_starters, &Player::team));
}

GamePlanSquadManager::GamePlanSquadManager()
{
    Player::BoardOverallSource = std::bind_front(&GamePlanSquadManager::GetPlayersOverall, this);
    Listen(DataManager::OnReciveSquad, &GamePlanSquadManager::InitializeSquad);
    Listen(FormationManager::OnSendFormation, &GamePlanSquadManager::SetCurrentFormation);
    Listen(PlayerDetailsManager::OnUpdatePlayer, &GamePlanSquadManager::InitializePlayers);
    Listen(CanvasManager::OnCanvasShown, [this](CanvasType canvas) {
        if (canvas == CanvasType::Formation)
            OpenPanel();
    });
}

// The source is bound to `this`, so it must not outlive the manager.
GamePlanSquadManager::~GamePlanSquadManager()
{
    Player::BoardOverallSource = nullptr;
}

void GamePlanSquadManager::InitializeSquad()
{
    InitializePlayers();
    // Raised after the rebuild, so that listeners find the new cards in the view.
    OnReciveSquad.Raise();
}

void GamePlanSquadManager::SetCurrentFormation(const Formation& layout)
{
    _currentFormation = layout;
    InitializePlayers();
}

void GamePlanSquadManager::InitializePlayers()
{
    // The squad may arrive before the formation. SetCurrentFormation calls this again once there
    // is a layout.
    if (!_currentFormation)
        return;
    const Squad& squad = DataManager::data->squad;
    _starters = squad.OnBoardPlayers();
    view.onBoardPlayers = BoardCard::Eleven(_starters, *_currentFormation, OwnCard);
    // Drops starters without a drawn card, so that each index left here is a slot of the layout.
    _starters.resize(view.onBoardPlayers.size());
    view.OnBenchPlayers = Map(squad.OnBenchPlayers(), BenchCard);
    view.bestPlayers = BestCards(squad);
    CalculateFormationOverall();
    // The first number is the bench's capacity and the second its present size: a maxPlayer of 30
    // with 11 starters gives 19 places.
    view.onBenchCounter = QString("تعداد بازیکنان ذخیره:    <size=32>%1 / <color=white>%2")
                              .arg(squad.maxPlayer - Player::StarterCount)
                              .arg(view.OnBenchPlayers.size());
}

void GamePlanSquadManager::CalculateFormationOverall()
{
    OnFormationOverall.Raise(DataManager::data->squad.FormationOverall() / Player::StarterCount);
    OnSquadOverall.Raise(DataManager::data->squad.SquadOverall());
}

int GamePlanSquadManager::GetPlayersOverall(const Player& player) const
{
    const PlayerPtr* starter = FindBy(_starters, &Player::uid, player.uid);
    if (!starter)
        return player.Overall();
    // FindBy points into `_starters`, so the distance from its start is the slot. A starter is
    // found only after a layout was set, which is why the formation can be dereferenced below.
    const int slot = static_cast<int>(starter - _starters.data());
    return PlayerCardController::GetPlayerOnBardOverall(player, _currentFormation->CurrentPlayerPosition(slot));
}

void GamePlanSquadManager::OpenPanel()
{
    DataManager_Squad::Call();
}
