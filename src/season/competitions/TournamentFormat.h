#pragma once

struct GroupStageConfig {
    int NumberOfGroups = 8;
    int TeamsPerGroup = 4;
    bool HomeAndAway = false;
    int QualifiersPerGroup = 2;
};

struct KnockoutStageConfig {
    int BracketSize = 16;
    bool TwoLegged = false; ///< Only stored: every tie is one fixture.
};

/// Raises an Error unless that many teams fill the groups, and the groups fill the bracket.
void CheckTournamentFormat(int teamCount, const GroupStageConfig& groups, const KnockoutStageConfig& bracket);
