#pragma once
// On the pad that opens the way to the next world: its price comes from the remote settings
// when they give one above zero for this world, else the data's price stays.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "progression/Unlockable.h"
#include "services/remote/WorldTriggerRemote.h"

namespace bistro::shop {

class WorldTriggerUnlockablePriceOverrider : public platform::Component {
public:
    static constexpr const char* kClassName = "WorldTriggerUnlockablePriceOverrider";

    platform::Ref<progression::Unlockable> unlockable;  // empty: the one on this object
    services::WorldTriggerRemote* remote = nullptr;

    void Apply();

    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("unlockable", &WorldTriggerUnlockablePriceOverrider::unlockable);
        b.Field("remote", &WorldTriggerUnlockablePriceOverrider::remote);
        b.Rule("remote", "must name the travel price settings",
               [](const WorldTriggerUnlockablePriceOverrider& o) { return o.remote != nullptr; });
    }
};

}  // namespace bistro::shop
