#pragma once

#include "core/model/Resources.h"
#include "economy/counters/ResourceBase.h"
#include "engine/scene/SceneSingleton.h"

/// Keeps a counting display of each balance, which every ResourceCounter of that type shows, and decides which of the
/// header's optional counters appear.
class ResourceManager : public SceneSingleton<ResourceManager> {
public:
    /// Raised for all nine balances whenever any of them has changed.
    static inline Event<ResourceType, int> OnGetResource;

    struct View {
        ResourceUI Gem, Coin, TToken, AnalyzeToken, Energy, BoosterSe, BoosterRa, SkillSe, SkillRa;
        bool ttokenObj = false;
        bool analyzeTokenObj = false;
        bool energyObj = false;
    } view;

    ResourceManager();

    void Initialize(const Resources& res);
    void Active(bool ttoken, bool analyzeToken, bool energy);

private:
    ResourceBase& CounterOf(ResourceType type) { return _counters.at(static_cast<std::size_t>(type)); }

    /// In the order of ResourceType.
    std::array<ResourceBase, 9> _counters{
        ResourceBase(view.Gem),          ResourceBase(view.Coin),    ResourceBase(view.TToken),
        ResourceBase(view.AnalyzeToken), ResourceBase(view.Energy),  ResourceBase(view.BoosterSe),
        ResourceBase(view.BoosterRa),    ResourceBase(view.SkillSe), ResourceBase(view.SkillRa),
    };
};

BOOST_DESCRIBE_STRUCT(ResourceManager::View, (),
                      (Gem, Coin, TToken, AnalyzeToken, Energy, BoosterSe, BoosterRa, SkillSe, SkillRa, ttokenObj,
                       analyzeTokenObj, energyObj))
BOOST_DESCRIBE_STRUCT(ResourceManager, (), ())
