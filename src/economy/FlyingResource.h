#pragma once
// A flying interface icon of a resource kind: the coin that flies to the counter.
#include <functional>
#include <string>

#include "economy/FlyingObjectUI.h"
#include "economy/ResourceInfo.h"
#include "platform/core/Describe.h"
#include "platform/ui/Image.h"

namespace bistro::economy {

class FlyingResource : public FlyingObjectUI {
public:
    static constexpr const char* kClassName = "FlyingResource";

    platform::Ref<platform::Image> icon;

    std::string Icon() const;
    void SetIcon(const std::string& sprite);

    // FlyingObjectUI::Create, showing the kind's icon.
    static FlyingResource* Create(FlyingResource* poolTemplate, const ResourceInfo* kind,
                                  ViewportPoint start, glm::vec3 target,
                                  std::function<void()> onTargetReached);

    template <class B>
    static void Describe(B& b) {
        FlyingObjectUI::Describe(b);
        b.Field("icon", &FlyingResource::icon);
        b.Rule("icon", "must name the image that shows the kind",
               [](const FlyingResource& f) { return static_cast<bool>(f.icon); });
    }
};

}  // namespace bistro::economy
