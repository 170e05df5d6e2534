#pragma once

#include <QString>

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

inline constexpr int StartingSquadCapacity = 33;

/// What the server keeps of an owned card. The rest comes from the players database.
struct PlayerStruct {
    std::int64_t uid = 0;
    QString id;
    int level = 0;
    int xp = 0;
    int stamina = 0;
    int formationPosition = 0;
    int totalMatch = 0;
    int totalGoal = 0;
    int totalAssist = 0;
    int yellowCard = 0;
    int redCard = 0;
    int injury = 0;
    std::vector<QString> boosters;
    std::vector<QString> skills;
};
BOOST_DESCRIBE_STRUCT(PlayerStruct, (),
                      (uid, id, level, xp, stamina, formationPosition, totalMatch, totalGoal, totalAssist, yellowCard,
                       redCard, injury, boosters, skills))

struct SquadCollection {
    QString deviceId;
    std::vector<PlayerStruct> players;
    int maxPlayer = StartingSquadCapacity;
    /// The starters' mean overall.
    int formationOverall = 0;
    int squadOverall = 0;
    int incFormTotalPurchase = 0;
};
BOOST_DESCRIBE_STRUCT(SquadCollection, (),
                      (deviceId, players, maxPlayer, formationOverall, squadOverall, incFormTotalPurchase))

/// The club, with its formation and tactic by name.
struct TeamCollection {
    QString deviceId;
    QString teamUniqId;
    QString teamName;
    QString formationType;
    QString tacticType;
};
BOOST_DESCRIBE_STRUCT(TeamCollection, (), (deviceId, teamUniqId, teamName, formationType, tacticType))
