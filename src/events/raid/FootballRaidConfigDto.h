#pragma once

#include "core/model/ResourceType.h"
#include "core/model/Resources.h"
#include "events/RewardDto.h"
#include "net/records/RaidRecords.h"

/// A kind of raid, as the configuration's section `footballRaid` defines it.
struct FootballRaidConfigDto {
    static constexpr int Unlimited = -1;

    QString raidType;
    QString title;
    int enterFee = 0;
    QString enterResourceType;
    int totalLeaderboardRewards = 0;
    /// A raid starts once it has this many participants.
    int totalTeam = 0;
    int durationDay = 0;
    /// A participant's matches count until either limit is reached.
    int playLimit = 0;
    int loseLimit = 0;
    bool isActive = false;
    /// The winner's first.
    std::vector<RewardDto> leaderboardRewards;

    ResourceType FeeType() const { return EnumParser<ResourceType>::Parse(enterResourceType); }

    /// Null for a place, counted from 1, that wins nothing.
    const RewardDto* PrizeOf(int place) const
    {
        return place >= 1 && place <= std::ssize(leaderboardRewards) ? &leaderboardRewards[place - 1] : nullptr;
    }
};
BOOST_DESCRIBE_STRUCT(FootballRaidConfigDto, (),
                      (raidType, title, enterFee, enterResourceType, totalLeaderboardRewards, totalTeam, durationDay,
                       playLimit, loseLimit, isActive, leaderboardRewards))

BOOST_DEFINE_ENUM_CLASS(FootballRaidStatusType, waiting, active, finished)

/// The answer to joining or entering a raid.
struct RaidCallbackResponse {
    FootballRaidCollectionItem userRaid;
    FootballRaidPlayersCollection userRaidPlayers;
    std::optional<ResourceCollection> res;
};
BOOST_DESCRIBE_STRUCT(RaidCallbackResponse, (), (userRaid, userRaidPlayers, res))
