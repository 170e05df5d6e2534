/*
 * Builds fixtures that have no result yet, finds the user's side by comparing the club ids with
 * `Utilities::DeviceId()`, and forms the key for stored analyses.
 */
#include "core/model/CompactMatchData.h"

#include "core/util/Utilities.h"
#include "engine/reflect/EnumParser.h"

CompactMatchData CompactMatchData::Create(int matchIndex, const QString& homeId, const QString& awayId,
                                          DateTime beginTime, int stage, int groupIndex)
{
    return {.MatchIndex = static_cast<std::uint8_t>(matchIndex),
            .HomeId = homeId,
            .AwayId = awayId,
            .BeginTimeStamp = beginTime.ticks,
            .Stage = static_cast<std::uint8_t>(stage),
            .GroupIndex = static_cast<std::uint8_t>(groupIndex)};
}

bool CompactMatchData::IsPlayer() const
{
    return IsPlayerHome() || AwayId == Utilities::DeviceId();
}

bool CompactMatchData::IsPlayerHome() const
{
    return HomeId == Utilities::DeviceId();
}

QString CompactMatchData::MatchUniqueId(AnalyzeType analyzeType) const
{
    // The home id comes first, so the return leg gets a key of its own, and the level keeps
    // analyses of one fixture apart. Ids `H` and `A` with index 3 and `Pro` give `HA3Pro`. Date,
    // stage and group are not part of the key.
    return HomeId + AwayId + QString::number(MatchIndex) + EnumName(analyzeType);
}
