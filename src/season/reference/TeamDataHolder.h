#pragma once

#include "core/model/CompetitionEnums.h"
#include "engine/base/OrderedMap.h"
#include "season/reference/TeamArray.h"

#include <QHash>

struct GameConfig;

/// The leagues of the configuration with their clubs, and the nations of the World Cup.
class TeamDataHolder {
public:
    struct TeamInfo {
        QString LeagueType; ///< The first league that lists the club.
        QString NameFa;
        std::vector<QString> Colors;
    };

    /// By league name, in the configuration's order.
    static inline OrderedMap<TeamArray> teamData;

    static void Initialize(const GameConfig& config);

    /// Both raise an Error for a league that the configuration lacks.
    static const TeamArray& LoadLeagueData(LeagueType league);
    static const TeamArray& LoadLeagueData(const QString& key);

    /// Raises an Error when the league has no such club.
    static const TeamData& LoadTeam(LeagueType league, const QString& teamId);

    /// Null when none of the leagues has the club.
    static const TeamData* LoadTeam(const std::vector<LeagueType>& leagues, const QString& teamId);

    static const TeamArray_IngameRewardsItem& IngameRewards(LeagueType league, LeagueMode mode);
    static QString GetLogo(const QString& teamUniqId);

    /// Every club and nation, by id.
    static const QHash<QString, TeamInfo>& GetTeamLookup() { return _teamLookup; }

    // Each is empty for an id that no league lists.
    static QString GetTeamNameFa(const QString& teamId);
    static QString GetTeamLeagueType(const QString& teamId);
    static std::vector<QString> GetTeamColors(const QString& teamId);

private:
    static inline QHash<QString, TeamInfo> _teamLookup;
};
