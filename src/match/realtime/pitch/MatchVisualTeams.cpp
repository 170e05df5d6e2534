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

/// How much of its width in the line-up a line keeps. The wider a side stands, the less often play sticks in a duel.
float SpreadOf(PlayerPositions position)
{
    using enum PlayerPositions;
    if (position == CB)
        return 0.8f;
    return Contains(std::array{LB, RB, LM, RM, LW, RW}, position) ? 1.25f : 1.15f;
}

/// Fits a formation into the left half. The deeper the back line, the more goals a match has.
QVector2D SpotInLeftHalf(FormationSpot spot, PlayerPositions position)
{
    constexpr float KeeperX = -470;
    constexpr float BackX = -505;
    constexpr float FrontX = -20;
    return {position == PlayerPositions::GK ? KeeperX : Lerp(BackX, FrontX, spot.x),
            Lerp(Pitch::HalfH, -Pitch::HalfH, spot.y) * SpreadOf(position)};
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
