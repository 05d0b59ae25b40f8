#include "economy/PooledFlight.h"

#include "platform/core/SceneObject.h"

namespace bistro::economy {

void PooledFlight::Update() {
    if (!flying_ || !Step()) return;
    flying_ = false;
    // Taken out first: the callback may reuse this instance for a new flight.
    std::function<void()> callback = std::move(onTargetReached);
    onTargetReached = nullptr;
    if (callback) callback();
    if (!flying_) sceneObject().SetActive(false);
}

void PooledFlight::OnDisabled() {
    flying_ = false;
    PooledComponent::OnDisabled();
}

}  // namespace bistro::economy
