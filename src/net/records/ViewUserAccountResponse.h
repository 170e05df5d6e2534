#pragma once

#include "core/model/Career.h"
#include "core/model/UserGameplayData.h"
#include "net/records/ClubRecords.h"

/// Another club, as the public profile and the opponent analysis show it.
struct ViewUserAccountResponse {
    TeamCollection team;
    SquadCollection squad;
    std::optional<GameplayStruct> gameplay;
    std::optional<UserCareerCollection> careerStats;
    QString currentHeadcoach;
    std::int64_t likes = 0;
    bool isLiked = false;
    QString nickname;
};
BOOST_DESCRIBE_STRUCT(ViewUserAccountResponse, (),
                      (team, squad, gameplay, careerStats, currentHeadcoach, likes, isLiked, nickname))
