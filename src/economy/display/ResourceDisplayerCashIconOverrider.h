#pragma once
// Next to a counter on a world screen: shows the cash picture of the world that screen
// describes (its IWorldNumberProvider among the parents) instead of the current world's.
#include "economy/ResourceInfo_Cash.h"
#include "economy/display/ResourceDisplayer.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/ui/Image.h"

namespace bistro::economy {

class ResourceDisplayerCashIconOverrider : public platform::Component {
public:
    static constexpr const char* kClassName = "ResourceDisplayerCashIconOverrider";

    ResourceInfo_Cash* cash = nullptr;
    platform::Ref<platform::Image> icon;

    void OnCreated() override;
    void OnDestroyed() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("cash", &ResourceDisplayerCashIconOverrider::cash);
        b.Field("icon", &ResourceDisplayerCashIconOverrider::icon);
        b.Rule("cash", "must name the cash kind",
               [](const ResourceDisplayerCashIconOverrider& o) { return o.cash != nullptr; });
    }

private:
    void OnCounterUpdated();

    platform::Ref<platform::Component> worldNumberProvider_;
    platform::Ref<ResourceDisplayer> counter_;
    platform::EventConnection connection_;
};

}  // namespace bistro::economy
