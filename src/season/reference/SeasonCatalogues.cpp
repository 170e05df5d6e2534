/*
 * Fills the static catalogues from one configuration. It runs again for each configuration that
 * arrives, so every Initialize called here must cope with being repeated.
 */
#include "season/reference/SeasonCatalogues.h"

#include "season/reference/CompetitionConfigManager.h"
#include "season/reference/GameplayRewardsDataHolder.h"
#include "season/reference/TOW.h"
#include "season/reference/TeamDataHolder.h"

void InitializeSeasonCatalogues(const GameConfig& config)
{
    TeamDataHolder::Initialize(config);
    GameplayRewardsDataHolder::Initialize(config);
    CompetitionConfigManager::Initialize(config);
    TOW::Initialize(config);
}
