#pragma once

#include "core/model/Resources.h"
#include "engine/scene/SceneSingleton.h"

/// Holds back the wallet that follows a match until the counters are in sight, so that the gain is seen.
class ResourceCollectAnimator : public SceneSingleton<ResourceCollectAnimator> {
public:
    /// Any wallet that is applied discards it, since it would roll the balances back.
    std::optional<ResourceCollection> resourcesToAdd;

    ResourceCollectAnimator();

    void ProcessResources();
};

BOOST_DESCRIBE_STRUCT(ResourceCollectAnimator, (), (ProcessResources))
