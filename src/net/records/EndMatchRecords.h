#pragma once

#include "engine/base/OrderedMap.h"

#include <boost/describe/class.hpp>

#include <optional>

/// The upload that follows the user's match. Most members are the JSON texts of other records.
struct EndMatchDataStruct {
    QString leagueMode;
    QString compititionType;
    QString compititionId;
    int totalMatches = 0;
    int finishPosition = 0;
    QString headcoach;
    QString trainingCoach;
    QString doctor;
    QString league;
    /// The stored image of each competition, by its id.
    std::optional<OrderedMap<QString>> competitions;
    QString gameplay;
    QString squad;
    QString overall;
    QString matchesRewards;
    QString finishRewards;
    QString leaderboardPoints;
    QString energy;
    QString ticket;
    QString tournament;
    QString careerStats;
    QString dailyTask;
    QString matchStats;
};
BOOST_DESCRIBE_STRUCT(EndMatchDataStruct, (),
                      (leagueMode, compititionType, compititionId, totalMatches, finishPosition, headcoach,
                       trainingCoach, doctor, league, competitions, gameplay, squad, overall, matchesRewards,
                       finishRewards, leaderboardPoints, energy, ticket, tournament, careerStats, dailyTask,
                       matchStats))

/// How one match was played and how it went, from the user's side.
struct MatchStats {
    QString competitionType;
    QString subType;
    QString formationType;
    QString tacticType;
    QString stadium;
    QString headcoach;
    QString trainingcoach;
    QString doctor;
    bool isHome = false;
    int goalsFor = 0;
    int goalsAgainst = 0;
    int assist = 0;
    int yellowCards = 0;
    int redCards = 0;
    QString result;
};
BOOST_DESCRIBE_STRUCT(MatchStats, (),
                      (competitionType, subType, formationType, tacticType, stadium, headcoach, trainingcoach, doctor,
                       isHome, goalsFor, goalsAgainst, assist, yellowCards, redCards, result))
