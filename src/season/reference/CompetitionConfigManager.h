#pragma once

#include "core/model/CompetitionEnums.h"
#include "engine/base/OrderedMap.h"

struct GameConfig;

/// The format of one competition. A cup reads only its `BracketSize`.
struct CompetitionConfigDto {
    QString type; ///< The competition's sub-type.
    int NumberOfGroups = 8;
    int TeamsPerGroup = 4;
    bool HomeAndAway = false;
    int QualifiersPerGroup = 2;
    int BracketSize = 16;
    bool BracketTwoLegged = false;

    int MaxTournamentTeam() const { return NumberOfGroups * TeamsPerGroup; }
};

/// The group and bracket sizes of the cups and tournaments.
class CompetitionConfigManager {
public:
    static void Initialize(const GameConfig& config);

    /// Null for a competition that the configuration lacks.
    static const CompetitionConfigDto* Data(CompetitionType type, const QString& subType);

    /// The same, for a competition that must be there: raises an Error when it is not.
    static const CompetitionConfigDto& Format(CompetitionType type, const QString& subType);

private:
    static inline OrderedMap<std::vector<CompetitionConfigDto>> _formats;
};

BOOST_DESCRIBE_STRUCT(CompetitionConfigDto, (),
                      (type, NumberOfGroups, TeamsPerGroup, HomeAndAway, QualifiersPerGroup, BracketSize,
                       BracketTwoLegged))
