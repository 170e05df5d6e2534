#pragma once

#include "core/model/CompetitionEnums.h"
#include "events/RewardDto.h"

/// The gems that a league's board pays, the leader's first. None for a league that the configuration lacks.
std::vector<RewardDto> LeaguePrizes(LeagueType league, LeaderPeriodType period);
