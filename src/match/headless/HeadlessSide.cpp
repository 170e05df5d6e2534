/*
 * Applies the events of a match to one side, writing them both to the match record and to the team
 * or squad. Home or away is settled once, at construction, and picks the counter that rises. A
 * goal counts even when no scorer is found, and an assist only when a provider is.
 */
#include "match/headless/HeadlessSide.h"

#include "club/squad/SquadHandler.h"

HeadlessSide::HeadlessSide(CompetitionTeamShell& team, CompactMatchData& match)
    : _team(team), _match(match), _isHome(team.TeamUniqueId == match.HomeId)
{
}

void HeadlessSide::HandleGoal(bool isAssisted)
{
    ++(_isHome ? _match.HomeGoal : _match.AwayGoal);
    const CachedPlayer* scorer = _team.GetRandomScorer();
    if (!scorer)
        return;
    _team.Goal(scorer->Uid);

    if (const CachedPlayer* provider = isAssisted ? _team.GetRandomAssist(scorer->Uid) : nullptr) {
        _team.Assist(provider->Uid);
        ++(_isHome ? _match.HomeAssists : _match.AwayAssists);
    }
}

void HeadlessSide::HandleInjury(int matchesOut)
{
    if (const CachedPlayer* victim = _team.IsPlayer() ? _team.GetRandomInjury() : nullptr)
        SquadHandler::HandleInjury(victim->Uid, matchesOut);
}

void HeadlessSide::HandleYellowCard()
{
    const CachedPlayer* offender = _team.IsPlayer() ? _team.GetRandomPlayer() : nullptr;
    if (!offender)
        return;
    // A second booking counts as a red and a yellow: the squad handler is told of both, the red
    // first, and both counters rise.
    if (_booked.contains(offender->Uid)) {
        SendOff(offender->Uid);
        ++_secondYellows;
    }
    _booked.insert(offender->Uid);
    SquadHandler::HandleYellowCard(offender->Uid);
    ++(_isHome ? _match.HomeYellowCards : _match.AwayYellowCards);
}

void HeadlessSide::HandleRedCard()
{
    if (const CachedPlayer* offender = _team.IsPlayer() ? _team.GetRandomPlayer() : nullptr)
        SendOff(offender->Uid);
}

void HeadlessSide::SendOff(std::int64_t uid)
{
    SquadHandler::HandleRedCard(uid);
    ++(_isHome ? _match.HomeRedCards : _match.AwayRedCards);
}
