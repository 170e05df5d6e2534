/*
 * Draws one database player for each position of the formation and keeps his id under a fresh uid,
 * with goals and assists at zero.
 */
#include "season/competitions/FastTeamGenerator.h"

#include "club/gameplan/FormationHelper.h"
#include "core/players/PlayersHolder.h"
#include "core/util/Utilities.h"

std::vector<CachedPlayer> FastTeamGenerator::GenerateTeam(const QString& teamId, int overall, FormationType formation,
                                                          bool isFifaWorldCup)
{
    std::vector<CachedPlayer> team;
    QSet<QString> takenNames;
    for (const PlayerPositions position : FormationHelper::GetRequiredPositions(formation)) {
        const PlayerRecord player =
            PlayersHolder::GetRandomPlayer(position, overall, teamId, isFifaWorldCup, takenNames);
        // Handed to the next draw. It holds names and not ids, so two records with the same name
        // count as one player.
        takenNames.insert(player->name_en);
        team.push_back({.PlayerId = player->id, .Uid = Utilities::CreatePlayerId()});
    }
    return team;
}
