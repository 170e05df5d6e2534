/*
 * Copies the account's squad into the user's shell before a match and settles that squad after it.
 * Players are matched by uid, so one who stays in the squad keeps the cached entry he already has.
 * FinishMatch works on the squad itself, and marks the fixture as ended for computer teams too.
 */
#include "match/headless/MatchSimulatorSyncUserSquad.h"

#include "club/squad/SquadHandler.h"
#include "core/data/DataManager.h"
#include "engine/base/Lists.h"

void MatchSimulatorSyncUserSquad::InitializeTeam(CompetitionTeamShell& team1, CompetitionTeamShell& team2)
{
    for (CompetitionTeamShell* team : {&team1, &team2}) {
        if (team->IsPlayer())
            SyncSquad(*team);
    }
}

void MatchSimulatorSyncUserSquad::SyncSquad(CompetitionTeamShell& team)
{
    // Must come first: it may change who starts, and the overall below is taken from the formation
    // that it leaves.
    SquadHandler::HandleInvalidPlayers();

    const Squad& squad = DataManager::data->squad;
    std::erase_if(team.CachedPlayers,
                  [&](const CachedPlayer& cached) { return !FindBy(squad.players, &Player::uid, cached.Uid); });
    for (const auto& player : squad.players) {
        // The lookup keeps a repeated sync from adding anyone twice.
        if (!team.GetPlayer(player->uid))
            team.CachedPlayers.push_back({.PlayerId = player->id, .Uid = player->uid});
    }
    team.Overall = squad.FormationOverall() / Player::StarterCount;
    team.FormationType = DataManager::data->team.formationType;
    team.TacticType = DataManager::data->team.tacticType;
}

void MatchSimulatorSyncUserSquad::FinishMatch(const CompetitionTeamShell& team1, const CompetitionTeamShell& team2,
                                              CompactMatchData& match)
{
    if (match.IsPlayer()) {
        for (const std::int64_t uid : (team1.IsPlayer() ? team1 : team2).GetPlayersUidList())
            SquadHandler::ResetIngameCards(uid);

        // The swaps are undone last: the stand-ins get the match, and the replaced serve their time on the bench.
        SquadHandler::HandleTotalMatch();
        SquadHandler::ResetOnbenchCard();
        SquadHandler::ResetOnbenchInjuries();
        SquadHandler::ResetSubstitutions();
    }
    match.IsEnded = true;
}
