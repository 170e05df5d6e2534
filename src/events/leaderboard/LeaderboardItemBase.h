#pragma once

#include "events/rewards/RewardItem.h"
#include "net/records/LeaderboardRecords.h"

/// One manager's row of a board, as LeaderboardRow.qml shows it.
struct LeaderboardItemBase {
    /// Opens the manager's profile. A row without one is not shown.
    QString deviceId;
    QString userName;
    QString teamName;
    QString teamLogo;
    int score = 0;
    int rank = 0;
    bool isPlayer = false;
    /// Marks the user's row and those of the podium.
    bool playerBadge = false;
    RewardItem rewards;

    /// `reward` is null for a place that wins nothing.
    static LeaderboardItemBase Of(const LeaderboardResponse& response, bool isPlayer, const RewardDto* reward);
};

BOOST_DESCRIBE_STRUCT(LeaderboardItemBase, (),
                      (deviceId, userName, teamName, teamLogo, score, rank, isPlayer, playerBadge, rewards))
