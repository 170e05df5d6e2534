#pragma once

#include "engine/time/DateTime.h"
#include "events/RewardDto.h"

/// A timed event, as the configuration's section `tournament` defines it.
struct TournamentDto {
    QString tournamentId;
    QString title;
    QString description;
    /// The built-in banner, which shows until the picture at `imageUrl` has arrived.
    QString bannerId;
    QString imageUrl;
    bool isActive = false;
    std::int64_t startDate = 0;
    std::int64_t expireDate = 0;
    /// The leader's first.
    std::vector<RewardDto> rewards;
    /// In gems.
    int enterPrice = 0;
};

BOOST_DESCRIBE_STRUCT(TournamentDto, (),
                      (tournamentId, title, description, bannerId, imageUrl, isActive, startDate, expireDate, rewards,
                       enterPrice))
