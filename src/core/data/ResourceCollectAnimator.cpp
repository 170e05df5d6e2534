/*
 * Hands the parked wallet to `DataManager_Resources::Sync`, or discards it when `OnFirstEntring`
 * is raised.
 */
#include "core/data/ResourceCollectAnimator.h"

#include "core/data/DataManager.h"
#include "core/data/DataManager_Resources.h"

ResourceCollectAnimator::ResourceCollectAnimator()
{
    Listen(DataManager::OnFirstEntring, [this] { resourcesToAdd.reset(); });
}

void ResourceCollectAnimator::ProcessResources()
{
    // Emptied before `Sync` runs, so each parked wallet is applied once.
    if (const auto parked = std::exchange(resourcesToAdd, {}))
        DataManager_Resources::Sync(*parked);
}
