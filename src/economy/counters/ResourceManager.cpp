/*
 * Connects the wallet's events to the counters. A new wallet is raised again as one event per
 * type, which this class also hears itself and passes to the matching counter.
 */
#include "economy/counters/ResourceManager.h"

#include "core/data/DataManager.h"
#include "core/data/DataManager_Resources.h"
#include "engine/reflect/EnumParser.h"
#include "shell/navigation/CanvasManager.h"

ResourceManager::ResourceManager()
{
    Listen(DataManager::OnReciveResource, &ResourceManager::Initialize);
    Listen(CanvasManager::OnActiveResources, &ResourceManager::Active);
    Listen(OnGetResource, [this](ResourceType type, int value) { CounterOf(type).Handler(value); });
    // Only plays the pop-up; the number itself moves through `OnGetResource`.
    Listen(DataManager_Resources::OnAddResource,
           [this](ResourceType type, int amount) { CounterOf(type).HandleAnimation(amount); });
}

void ResourceManager::Initialize(const Resources& res)
{
    // Unchanged balances are raised too, and simply count to the value they already have.
    for (const ResourceType type : EnumValues<ResourceType>())
        OnGetResource.Raise(type, res[type]);
}

void ResourceManager::Active(bool ttoken, bool analyzeToken, bool energy)
{
    view.ttokenObj = ttoken;
    view.analyzeTokenObj = analyzeToken;
    view.energyObj = energy;
}
