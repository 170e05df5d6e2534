#pragma once

#include "season/competitions/Competition.h"

/// A fixture with the competition that owns it. Both are shared, so a result shows here as soon as it is written.
struct ScheduledMatch {
    std::shared_ptr<::Competition> Competition;
    std::shared_ptr<CompactMatchData> MatchData;
    int MatchIndexInCompetition = 0;

    DateTime KickOff() const { return {MatchData->BeginTimeStamp}; }
    bool IsPlayed() const { return MatchData->IsEnded; }
    bool IsPlayer() const { return MatchData->IsPlayer(); }
    bool IsPlayerHome() const { return MatchData->IsPlayerHome(); }
    bool IsMainMatch() const { return Competition->Type == ::CompetitionType::League; }
    ::CompetitionType CompetitionType() const { return Competition->Type; }
    const QString& HomeTeamUniqueId() const { return MatchData->HomeId; }
    const QString& AwayTeamUniqueId() const { return MatchData->AwayId; }

    /// In a fixture of the user, the other team.
    std::shared_ptr<CompetitionTeamShell> Opponent() const
    {
        return Competition->GetTeam(IsPlayerHome() ? AwayTeamUniqueId() : HomeTeamUniqueId());
    }

    QString MatchUniqueId() const
    {
        return MatchData->HomeId + MatchData->AwayId + QString::number(MatchData->MatchIndex);
    }
};
