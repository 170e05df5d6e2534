#pragma once

#include "core/model/CompactMatchData.h"
#include "season/competitions/CompetitionTeamShell.h"

#include <QSet>

/// One team in a headless match. It picks the player whom an event befalls and writes down what follows; cards and
/// injuries leave a trace only on the user's side.
class HeadlessSide {
public:
    HeadlessSide(CompetitionTeamShell& team, CompactMatchData& match);

    const CompetitionTeamShell& Team() const { return _team; }
    /// The players sent off for a second yellow.
    int SecondYellows() const { return _secondYellows; }

    void HandleGoal(bool isAssisted);
    void HandleInjury(int matchesOut);
    void HandleYellowCard();
    void HandleRedCard();

private:
    void SendOff(std::int64_t uid);

    CompetitionTeamShell& _team;
    CompactMatchData& _match;
    const bool _isHome;
    QSet<std::int64_t> _booked;
    int _secondYellows = 0;
};
