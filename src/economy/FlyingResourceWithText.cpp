/*
 * Adds a label to a flying resource icon, leaving the pool, the flight and the icon to
 * FlyingResource::Create.
 */
#include "economy/FlyingResourceWithText.h"

namespace bistro::economy {

FlyingResourceWithText* FlyingResourceWithText::Create(FlyingResourceWithText* poolTemplate,
                                                       const ResourceInfo* kind,
                                                       const std::string& label,
                                                       ViewportPoint start, glm::vec3 target,
                                                       std::function<void()> onTargetReached) {
    auto* f = dynamic_cast<FlyingResourceWithText*>(
        FlyingResource::Create(poolTemplate, kind, start, target, std::move(onTargetReached)));
    if (f) {
        // Written once the flight has begun; an instance without a text object still flies,
        // showing its icon alone.
        if (platform::Text* t = f->text.Get()) t->text = label;
    }
    return f;
}

}  // namespace bistro::economy
