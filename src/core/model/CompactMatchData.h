#pragma once

#include "core/model/ClubEnums.h"
#include "engine/time/DateTime.h"

#include <boost/describe/class.hpp>

/// One fixture and its result. The side whose id is the device id is the user's.
struct CompactMatchData {
    /// The round of a league or a cup; in a tournament, the fixture's place in the list.
    std::uint8_t MatchIndex = 0;
    bool IsEnded = false;
    std::uint8_t HomeGoal = 0;
    std::uint8_t AwayGoal = 0;
    std::uint8_t HomeAssists = 0;
    std::uint8_t AwayAssists = 0;
    std::uint8_t HomeYellowCards = 0;
    std::uint8_t AwayYellowCards = 0;
    std::uint8_t HomeRedCards = 0;
    std::uint8_t AwayRedCards = 0;
    std::uint8_t HomeInjuries = 0;
    std::uint8_t AwayInjuries = 0;
    QString HomeId;
    QString AwayId;
    /// The kick-off, in ticks.
    std::int64_t BeginTimeStamp = 0;
    /// 1 in a tournament's bracket, otherwise 0.
    std::uint8_t Stage = 0;
    std::uint8_t GroupIndex = 0;

    /// A fixture that is yet to be played. The numbers are stored modulo 256.
    static CompactMatchData Create(int matchIndex, const QString& homeId, const QString& awayId, DateTime beginTime,
                                   int stage = 0, int groupIndex = 0);

    bool IsDraw() const { return HomeGoal == AwayGoal; }
    bool IsHomeWin() const { return HomeGoal > AwayGoal; }
    bool IsAwayWin() const { return AwayGoal > HomeGoal; }

    bool IsPlayer() const;
    bool IsPlayerHome() const;
    bool IsPlayerWin() const { return IsPlayer() && PlayerGoal() > PlayerGoalRecived(); }
    int PlayerGoal() const { return IsPlayerHome() ? HomeGoal : AwayGoal; }
    int PlayerGoalRecived() const { return IsPlayerHome() ? AwayGoal : HomeGoal; }

    /// The key under which an analysis of this fixture is stored.
    QString MatchUniqueId(AnalyzeType analyzeType) const;
};
BOOST_DESCRIBE_STRUCT(CompactMatchData, (),
                      (MatchIndex, IsEnded, HomeGoal, AwayGoal, HomeAssists, AwayAssists, HomeYellowCards,
                       AwayYellowCards, HomeRedCards, AwayRedCards, HomeInjuries, AwayInjuries, HomeId, AwayId,
                       BeginTimeStamp, Stage, GroupIndex))
