/*
 * Replaces an icon's sprite each time the counter on the same object reports a new pack. OnCreated
 * finds the source of the world number and subscribes; the handler runs after the counter has set
 * its own sprite, so on a shared image this picture wins.
 */
#include "economy/display/ResourceDisplayerCashIconOverrider.h"

#include "frame/loading/WorldData.h"
#include "platform/core/SceneObject.h"

namespace bistro::economy {

using namespace bistro::platform;

void ResourceDisplayerCashIconOverrider::OnCreated() {
    // The search starts at this object and walks up, so the nearest provider is taken.
    for (const Transform* t = &transform(); t && !worldNumberProvider_; t = t->parent()) {
        for (const auto& c : t->sceneObject().components()) {
            if (dynamic_cast<frame::IWorldNumberProvider*>(c.get())) {
                worldNumberProvider_ = Ref<Component>(c.get());
                break;
            }
        }
    }
    counter_ = Ref<ResourceDisplayer>(GetComponent<ResourceDisplayer>());
    if (ResourceDisplayer* counter = counter_.Get())
        connection_ = counter->Updated.Connect([this] { OnCounterUpdated(); });
}

void ResourceDisplayerCashIconOverrider::OnDestroyed() {
    // The callback holds a bare pointer to this component and must not outlive it.
    connection_.Reset();
}

void ResourceDisplayerCashIconOverrider::OnCounterUpdated() {
    const auto* provider =
        dynamic_cast<const frame::IWorldNumberProvider*>(worldNumberProvider_.Get());
    const ResourceDisplayer* counter = counter_.Get();
    Image* image = icon.Get();
    // For any other kind the image keeps the picture it has.
    if (!provider || !counter || !image || !cash || counter->Pack().resourceInfo != cash) return;
    // World numbers are shifted down by one to an index: world 3 asks for icon 2.
    image->sprite = cash->GetWorldSpecificIcon(provider->WorldNumber() - 1);
}

}  // namespace bistro::economy
