/*
 * Holds the configured formats by competition type and finds one by its sub-type. Initialize has
 * to run first, as the table is empty until then.
 */
#include "season/reference/CompetitionConfigManager.h"

#include "core/config/GameConfig.h"
#include "engine/base/Error.h"
#include "engine/base/Lists.h"

void CompetitionConfigManager::Initialize(const GameConfig& config)
{
    _formats = config.competitionData.Entries<std::vector<CompetitionConfigDto>>();
}

const CompetitionConfigDto* CompetitionConfigManager::Data(CompetitionType type, const QString& subType)
{
    const auto* formats = _formats.Find(EnumName(type));
    // A missing type and a missing sub-type both give null, which Format turns into an error.
    return formats ? FindBy(*formats, &CompetitionConfigDto::type, subType) : nullptr;
}

const CompetitionConfigDto& CompetitionConfigManager::Format(CompetitionType type, const QString& subType)
{
    if (const CompetitionConfigDto* format = Data(type, subType))
        return *format;
    throw Error("The configuration has no format for " + subType);
}
