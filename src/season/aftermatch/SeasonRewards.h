#pragma once

#include "core/model/Progress.h"
#include "season/aftermatch/MatchOutcome.h"
#include "season/competitions/Competition.h"

struct GameConfig;

/// What matches and final places pay. The game claims by these rules, and the server holds it to them.
namespace SeasonRewards {

struct MatchReward {
    int coin = 0;
    int t_token = 0;
    int exp = 0;
};

struct FinishReward {
    int gem = 0;
    int t_token = 0;
};

/// Without the stadium's income. Raises an Error for a competition that the configuration lacks.
MatchReward ForMatch(CompetitionType type, const QString& subType, MatchOutcome outcome);

/// What one match adds to the leaderboard ticket.
LeaderboardTicket TicketForMatch(int goalsFor, int goalsAgainst);
void AddTicket(LeaderboardTicket& total, const LeaderboardTicket& earned);

/// The reward of the team's final place; nothing while the competition is running, or when none is configured.
FinishReward SetFinishLeagueRewardss(const Competition& comp, const QString& teamUniqueId);

/// The leaderboard points of the team's final place in a league or a cup, by the table of the season's league.
int PlacePoints(const GameConfig& config, const QString& leagueId, const Competition& comp,
                const QString& teamUniqueId);

} // namespace SeasonRewards
