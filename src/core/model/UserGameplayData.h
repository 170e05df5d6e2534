#pragma once

#include "core/util/DictionaryWrapper.h"

#include <optional>

/// A counter for each playable league.
struct GameplayStruct_Trophies {
    int Iran_PermierLeague = 0;
    int English_PermierLeague = 0;
    int Spain_Laliga = 0;
    int Italy_SerieA = 0;
    int Germany_Boundesliga = 0;
    int France_Lige1 = 0;
    int Iran_Azadegan = 0;
    int Saudi_ProLeague = 0;
    int StarsLeague = 0;
    int Portugal_PrimeiraLiga = 0;
};
BOOST_DESCRIBE_STRUCT(GameplayStruct_Trophies, (),
                      (Iran_PermierLeague, English_PermierLeague, Spain_Laliga, Italy_SerieA, Germany_Boundesliga,
                       France_Lige1, Iran_Azadegan, Saudi_ProLeague, StarsLeague, Portugal_PrimeiraLiga))

/// The account-wide totals that came before the career record.
struct GameplayStruct {
    int totalMatch = 0;
    int matchWon = 0;
    int matchDraw = 0;
    int matchLost = 0;
    int Goal = 0;
    int GoalRecived = 0;
    int Assist = 0;
    int YC = 0;
    int RC = 0;
    int Injury = 0;
    DictionaryWrapper<QString, GameplayStruct_Trophies> totalTrophy;
    DictionaryWrapper<QString, GameplayStruct_Trophies> bestScorer;
    DictionaryWrapper<QString, GameplayStruct_Trophies> bestAssist;
    DictionaryWrapper<QString, GameplayStruct_Trophies> totalPoint;
    DictionaryWrapper<QString, GameplayStruct_Trophies> offlineLeaderboard;
};
BOOST_DESCRIBE_STRUCT(GameplayStruct, (),
                      (totalMatch, matchWon, matchDraw, matchLost, Goal, GoalRecived, Assist, YC, RC, Injury,
                       totalTrophy, bestScorer, bestAssist, totalPoint, offlineLeaderboard))

/// The older form of pack progress, by pack id: free openings left, purchases left and players drawn.
struct ChanceConstractor {
    double chanceMultiplier = 1;
    DictionaryWrapper<QString, int> item;
    DictionaryWrapper<QString, int> max;
    DictionaryWrapper<QString, std::vector<QString>> purchased;
};
BOOST_DESCRIBE_STRUCT(ChanceConstractor, (), (chanceMultiplier, item, max, purchased))

struct UserGameplayData {
    GameplayStruct gameplay;
    /// Absent once it has been converted to `UserPackData`.
    std::optional<ChanceConstractor> packChance = ChanceConstractor{};
};
BOOST_DESCRIBE_STRUCT(UserGameplayData, (), (gameplay, packChance))
