#pragma once

#include "core/model/CompetitionEnums.h"
#include "events/tournament/TournamentDto.h"
#include "season/aftermatch/MatchOutcome.h"

/// The terms of one ranking: a league's for one period, or an event's. They are stored with its scores, because its
/// prizes are paid after the configuration has moved on.
struct Board {
    QString id;
    QString title;
    DateTime start;
    DateTime end;
    /// For a win, a draw and a loss.
    std::vector<int> points;
    /// The leader's first.
    std::vector<RewardDto> prizes;
    /// Only a league's board has these, and earns its winner a badge.
    std::optional<LeagueType> league;
    LeaderPeriodType period = LeaderPeriodType::Weekly;

    /// The one that runs at that moment.
    static Board OfLeague(LeagueType league, LeaderPeriodType period, DateTime moment);
    static Board OfEvent(const TournamentDto& tournament);

    int PointsFor(MatchOutcome outcome) const { return points.at(static_cast<int>(outcome)); }
};

BOOST_DESCRIBE_STRUCT(Board, (), (id, title, start, end, points, prizes, league, period))
