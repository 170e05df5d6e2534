/*
 * Keeps one side's line-up, with the players held by value in one vector and the rest of the class
 * pointing into it. `Extract` has to run before the other methods have anyone to work on.
 */
#include "match/realtime/MatchTeamData.h"

#include "engine/base/Lists.h"
#include "match/realtime/pitch/FieldUtility.h"

void MatchTeamData::Extract(std::vector<MatchVisualPlayer> eleven, std::shared_ptr<CompetitionTeamShell> shell)
{
    team = std::move(shell);
    _eleven = std::move(eleven);
    // The pointers are taken only once the vector is in place, and hold as long as it is neither
    // resized nor replaced.
    players.clear();
    for (MatchVisualPlayer& player : _eleven)
        players.push_back(&player);
    goalkeeper = players.at(0);
    positioning.Initialize(players);
}

bool MatchTeamData::Contains(const MatchVisualPlayer* player) const
{
    return ::Contains(players, player);
}

PitchPlayers MatchTeamData::OnPitch(const MatchVisualPlayer* except) const
{
    return Filter(players,
                  [except](const MatchVisualPlayer* player) { return !player->isSentOff && player != except; });
}

void MatchTeamData::SendOff(MatchVisualPlayer* player)
{
    player->isSentOff = true;
    if (player != goalkeeper)
        return;
    const QVector2D goal = positioning.GetBasePosition(goalkeeper);
    if (MatchVisualPlayer* standIn = FieldUtility::GetClosestPlayer(OnPitch(), goal)) {
        goalkeeper = standIn;
        standIn->PlayAt(PlayerPositions::GK);
        positioning.SetBasePosition(standIn, goal);
    }
}
