#pragma once

#include "season/competitions/BracketCompetition.h"
#include "season/competitions/TournamentFormat.h"

#include <optional>

using GroupStandingEntry = StandingEntry;

/// Round-robin groups whose best teams go on into a bracket. A fixture's `MatchIndex` is its position in `Matches`,
/// where the group fixtures come first and the bracket follows round by round.
class TournamentCompetition : public BracketCompetition {
public:
    // The values of a fixture's `Stage`.
    static constexpr int GroupStage = 0;
    static constexpr int BracketStage = 1;

    static constexpr int NoBracket = -1;

    const ::TournamentType TournamentType;
    const GroupStageConfig GroupConfig;
    const KnockoutStageConfig KnockoutConfig;

    /// A new tournament with its groups drawn and their fixtures made, spaced by the clubs of the season's league.
    TournamentCompetition(TeamShells teams, GroupStageConfig groupConfig, KnockoutStageConfig knockoutConfig,
                          DateTime groupStartTime, ::TournamentType tournamentType, int leagueTeamCount,
                          std::optional<int> randomSeed = std::nullopt);

    /// A tournament as it was stored. The same seed draws the same groups again.
    TournamentCompetition(TeamShells teams, GroupStageConfig groupConfig, KnockoutStageConfig knockoutConfig,
                          Fixtures matches, ::TournamentType tournamentType, int groupDrawSeed,
                          int currentKnockoutRound, int knockoutMatchStartIndex);

    int GroupDrawSeed() const { return _groupDrawSeed; }
    int CurrentKnockoutRound() const { return _currentKnockoutRound; }
    int KnockoutMatchStartIndex() const { return _knockoutMatchStartIndex; }

    std::vector<GroupStandingEntry> GetGroupStandings(int groupIndex) const;

    /// The position in `Matches` of the round's first tie, or NoBracket.
    int GetRoundStartIndex(int round) const;
    int GetKnockoutRoundMatchCount(int round) const;

    /// The round of the fixture at that position in `Matches`; -1 when it is no tie of the bracket.
    int GetKnockoutRoundForMatch(int matchIndex) const;

    /// Does nothing, since the group fixtures come with the draw.
    void GenerateMatches(DateTime) override {}

    /// All zero: a tournament's totals are those of its groups.
    TeamStats GetTeamStats(const QString&) const override { return {}; }

    QString SubType() const override;
    bool TryAdvance(int leagueTeamCount) override;
    bool IsKnockoutStage() const override { return _knockoutMatchStartIndex >= 0; }
    int GetBracketSize() const override { return KnockoutConfig.BracketSize; }
    Fixtures GetRoundMatches(int round) const override;

private:
    int GetCurrentRound() const override { return _currentKnockoutRound; }
    int GetIntervalDays(int leagueTeamCount) const override;
    void StartNextRound(const TeamShells& winners, DateTime kickOff) override;

    void DrawGroups();
    void GenerateGroupMatches(DateTime startTime, int leagueTeamCount);
    TeamShells GetQualifiedTeams() const;
    void StartBracket(DateTime kickOff);

    std::vector<TeamShells> _groups;
    int _groupDrawSeed;
    int _currentKnockoutRound;
    int _knockoutMatchStartIndex;
};
