#pragma once

#include "core/model/CompetitionEnums.h"
#include "engine/time/DateTime.h"
#include "season/competitions/Standings.h"

struct GoalScorer {
    QString PlayerId;
    int TotalGoals = 0;
    QString TeamUniqueId;
    std::int64_t PlayerUid = 0;
};

struct AssistProvider {
    QString PlayerId;
    int TotalAssists = 0;
    QString TeamUniqueId;
    std::int64_t PlayerUid = 0;
};

/// What a league, a cup and a tournament share: their teams, their fixtures and the tables drawn from those.
class Competition {
public:
    QString Id;
    const CompetitionType Type;
    TeamShells Teams;
    Fixtures Matches; ///< In the order they were made.
    bool IsFinished = false;

    Competition(const Competition&) = delete;
    virtual ~Competition() = default;

    /// The team's place, from 1.
    virtual int GetTeamPosition(const QString& teamUniqueId) const = 0;

    virtual void GenerateMatches(DateTime startTime) = 0;
    virtual TeamStats GetTeamStats(const QString& teamUniqueId) const;

    /// Finishes the competition once its last fixture has ended. True when it is finished.
    virtual bool TryFinish() = 0;

    /// The name of its league, cup or tournament, which keys its configuration, rewards, logos and career line.
    virtual QString SubType() const = 0;

    /// Makes the next round once the current one has ended, spaced by the clubs of the season's league. True when it
    /// made one, which a league never does.
    virtual bool TryAdvance(int /*leagueTeamCount*/) { return false; }

    /// Whether the fixtures now being played need a winner.
    virtual bool IsKnockoutStage() const { return false; }

    /// Null when no team has that id.
    std::shared_ptr<CompetitionTeamShell> GetTeam(const QString& teamUniqueId) const;
    std::shared_ptr<CompetitionTeamShell> GetUserTeamShell() const;
    int GetUserPosition() const;

    /// Everyone who has scored, or assisted, the best first.
    std::vector<GoalScorer> GetTopGoalScorers() const;
    std::vector<AssistProvider> GetTopAssistProviders() const;

    bool IsFifaWorldCup() const;

    /// Gives a team another unique id, in its shell and in its fixtures.
    void ReplaceTeamUniqueId(QString oldId, const QString& newId);

protected:
    Competition(CompetitionType type, TeamShells teams, Fixtures matches = {});

    void AddMatch(int matchIndex, const CompetitionTeamShell& home, const CompetitionTeamShell& away, DateTime kickOff,
                  int stage = 0, int groupIndex = 0);

    static bool HaveEnded(const Fixtures& matches);
};

using Competitions = std::vector<std::shared_ptr<Competition>>;
