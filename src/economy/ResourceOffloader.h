#pragma once
// Hands a place's money over to the player in chunks while the player stands there: at
// most one step per offloadInterval, each taking offloadRatio of what is there (at least
// one unit). With a pile, a step moves whole pieces' worth, and waits while pieces are
// still flying into the pile.
#include "economy/ResourceInfo.h"
#include "economy/ResourceManager.h"
#include "economy/ResourceStack.h"
#include "economy/ScriptableResourceManager.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "presentation/VibrationProperties.h"

namespace bistro::economy {

class ResourceOffloader : public platform::Component {
public:
    static constexpr const char* kClassName = "ResourceOffloader";

    platform::Ref<ResourceManager> resourceManager;  // the place's own manager
    platform::Ref<ResourceStack> resourceStack;      // may be empty: no pile
    ResourceInfo* resource = nullptr;
    float offloadRatio = 0.1f;     // share of the present amount per step, fraction [Limit: 0..1]
    float offloadInterval = 0.1f;  // seconds between steps, at least [Limit: >= 0]
    ScriptableResourceManager* scriptableTargetResourceManager = nullptr;
    presentation::VibrationProperties* vibrationProperties = nullptr;  // may be null
    float lastOffloadTime = 0.0f;                                      // game time of the last step

    ResourceManager* TargetResourceManager() const {
        return scriptableTargetResourceManager ? scriptableTargetResourceManager->Manager()
                                               : nullptr;
    }

    // One hand-over step, called at each physics step while the player stands here. The
    // argument only says who stands here; it is the player's item holder, taken as any
    // component until the holder class exists. True when an amount moved.
    bool TryOffloadResource(platform::Component* playerHolder);
    // The amount one step would take from `present` units (before interval and pile checks).
    int AmountToTake(int present) const;

    template <class B>
    static void Describe(B& b) {
        b.Field("resourceManager", &ResourceOffloader::resourceManager);
        b.Field("resourceStack", &ResourceOffloader::resourceStack);
        b.Field("resource", &ResourceOffloader::resource);
        b.Field("offloadRatio", &ResourceOffloader::offloadRatio);
        b.Field("offloadInterval", &ResourceOffloader::offloadInterval);
        b.Field("scriptableTargetResourceManager",
                &ResourceOffloader::scriptableTargetResourceManager);
        b.Field("vibrationProperties", &ResourceOffloader::vibrationProperties);
        b.Method("TryOffloadResource", &ResourceOffloader::TryOffloadResource);
        b.Rule("offloadInterval", "must not be negative",
               [](const ResourceOffloader& o) { return o.offloadInterval >= 0; });
        b.Rule("offloadRatio", "must be between 0 and 1", [](const ResourceOffloader& o) {
            return o.offloadRatio >= 0 && o.offloadRatio <= 1;
        });
        b.Rule("resourceManager", "must name the manager to take from",
               [](const ResourceOffloader& o) { return static_cast<bool>(o.resourceManager); });
        b.Rule("resource", "must name the kind handed over",
               [](const ResourceOffloader& o) { return o.resource != nullptr; });
        b.Rule("scriptableTargetResourceManager", "must name the slot of the receiving manager",
               [](const ResourceOffloader& o) {
                   return o.scriptableTargetResourceManager != nullptr;
               });
    }
};

}  // namespace bistro::economy
