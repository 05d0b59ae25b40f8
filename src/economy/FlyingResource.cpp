/*
 * Launches an interface flight and then puts the kind's icon on its image; reading or setting the
 * icon without an image does no harm.
 */
#include "economy/FlyingResource.h"

namespace bistro::economy {

std::string FlyingResource::Icon() const {
    const platform::Image* image = icon.Get();
    return image ? image->sprite : std::string();
}

void FlyingResource::SetIcon(const std::string& sprite) {
    if (platform::Image* image = icon.Get()) image->sprite = sprite;
}

FlyingResource* FlyingResource::Create(FlyingResource* poolTemplate, const ResourceInfo* kind,
                                       ViewportPoint start, glm::vec3 target,
                                       std::function<void()> onTargetReached) {
    auto* f = dynamic_cast<FlyingResource*>(
        Launch(poolTemplate, start, target, std::move(onTargetReached)));
    // A null kind does not stop the flight: the image just keeps the sprite it has.
    if (f && kind) f->SetIcon(kind->Icon());
    return f;
}

}  // namespace bistro::economy
