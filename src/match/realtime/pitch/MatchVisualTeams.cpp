#include "match/realtime/pitch/MatchVisualTeams.h"

#include "club/gameplan/Formation.h"
#include "core/data/DataManager.h"
#include "engine/base/Lists.h"
#include "engine/base/Maths.h"
#include "engine/base/Random.h"
#include "match/realtime/pitch/Pitch.h"
#include "season/competitions/CompetitionTeamShell.h"

namespace {

constexpr FormationType ComputerFormation = FormationType::C_532A;

/// Until he has played more matches than this, the user meets tired beginners.
constexpr int EasyMatches = 5;
constexpr int LowestSeasonedLevel = 18;

void SetComputerForm(Player& player)
{
    const bool isSeasoned = DataManager::data->timers.firstMatch > EasyMatches;
    player.stamina = isSeasoned ? Player::MaxStamina : 0;
    player.level = isSeasoned ? Random::Range(LowestSeasonedLevel, Player::MaxLevel + 1) : 1;
}

/// Fits a formation into the left half, with the middle drawn in and the flanks pushed out. The deeper the back
/// line, the more goals a match has.
QVector2D SpotInLeftHalf(FormationSpot spot, PlayerPositions position)
{
    using enum PlayerPositions;
    constexpr float KeeperX = -470;
    constexpr float BackX = -480;
    constexpr float FrontX = 20;
    const float spread = Contains(std::array{LB, RB, LM, RM, LW, RW}, position) ? 1.05f : 0.8f;
    return {position == GK ? KeeperX : Lerp(BackX, FrontX, spot.x), Lerp(Pitch::HalfH, -Pitch::HalfH, spot.y) * spread};
}

} // namespace

std::vector<MatchVisualPlayer> MatchVisualTeams::Initialize(const CompetitionTeamShell& team, float attackingDirection)
{
    const Formation formation(team.IsPlayer() ? DataManager::data->team.formationType : ComputerFormation);
    const std::vector<PlayerPtr> players = team.GetPlayersData();

    std::vector<MatchVisualPlayer> eleven;
    for (int slot = 0; slot < std::min(Count(players), Player::StarterCount); ++slot) {
        if (!team.IsPlayer())
            SetComputerForm(*players[slot]);
        const PlayerPositions position = formation.CurrentPlayerPosition(slot);
        const QVector2D spot = SpotInLeftHalf(formation.CurrentPlayerTransformPositoin(slot), position);
        eleven.emplace_back(players[slot], position, spot * attackingDirection);
    }
    return eleven;
}
