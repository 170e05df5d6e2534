#pragma once

#include "match/realtime/pitch/TeamPositioning.h"

struct CompetitionTeamShell;

/// One side of a live match.
class MatchTeamData {
public:
    explicit MatchTeamData(bool isHome) : isHome(isHome) {}

    /// Takes the eleven of a new match, who stand in formation with the goalkeeper first.
    void Extract(std::vector<MatchVisualPlayer> eleven, std::shared_ptr<CompetitionTeamShell> shell);

    bool Contains(const MatchVisualPlayer* player) const;

    /// Those who have not been sent off, in line-up order.
    PitchPlayers OnPitch(const MatchVisualPlayer* except = nullptr) const;

    /// Those on the pitch but the one in goal.
    PitchPlayers Outfield() const { return OnPitch(goalkeeper); }

    /// When it is the goalkeeper, the team-mate nearest the goal takes over from him.
    void SendOff(MatchVisualPlayer* player);

    const bool isHome;
    std::shared_ptr<CompetitionTeamShell> team;
    PitchPlayers players;
    MatchVisualPlayer* goalkeeper = nullptr;
    TeamPositioning positioning;

private:
    std::vector<MatchVisualPlayer> _eleven;
};
