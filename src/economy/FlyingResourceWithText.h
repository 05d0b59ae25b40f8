#pragma once
// A flying resource icon with a label beside it (an amount such as "+120").
#include <functional>
#include <string>

#include "economy/FlyingResource.h"
#include "platform/core/Describe.h"
#include "platform/ui/Text.h"

namespace bistro::economy {

class FlyingResourceWithText : public FlyingResource {
public:
    static constexpr const char* kClassName = "FlyingResourceWithText";

    platform::Ref<platform::Text> text;

    // FlyingResource::Create, then the label shows `label`.
    static FlyingResourceWithText* Create(FlyingResourceWithText* poolTemplate,
                                          const ResourceInfo* kind, const std::string& label,
                                          ViewportPoint start, glm::vec3 target,
                                          std::function<void()> onTargetReached);

    template <class B>
    static void Describe(B& b) {
        FlyingResource::Describe(b);
        b.Field("text", &FlyingResourceWithText::text);
        b.Rule("text", "must name the label",
               [](const FlyingResourceWithText& f) { return static_cast<bool>(f.text); });
    }
};

}  // namespace bistro::economy
