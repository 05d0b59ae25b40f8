/*
 * Forwards requests made on a template to its Pool and reports an instance free when its object
 * goes inactive. The Get overloads all end in Pool::Take and differ in whether parenting and
 * placement come before or after activation.
 */
#include "frame/scheduling/PooledComponent.h"

#include "frame/scheduling/Pool.h"
#include "platform/core/SceneObject.h"

namespace bistro::frame {

using namespace bistro::platform;

void PooledComponent::PreLoad() {
    Pool::GetPool(this);
}

void PooledComponent::PreLoad(int count) {
    Pool::GetPool(this, count);
}

void PooledComponent::OnDisabled() {
    SceneObject& o = sceneObject();
    // When a parent goes inactive the object's own flag is still on. Clearing it here makes the
    // check below pass, so the instance is freed; with the option off the flag stays on and
    // nothing is raised.
    if (disableOnParentDisable && o.activeSelf()) o.SetActive(false);
    // Still active by itself: the parent went away or only this component was disabled, and
    // the instance stays where it is until it is deactivated.
    if (!o.activeSelf()) FreedEvent.Raise();
}

PooledComponent* PooledComponent::Get(bool enable) {
    Pool* pool = Pool::GetPool(this);
    return pool ? pool->Take(enable) : nullptr;
}

PooledComponent* PooledComponent::Get(Transform* parent, bool resetTransform) {
    PooledComponent* instance = Get(true);
    if (!instance) return nullptr;
    instance->transform().SetParent(parent, false);
    if (resetTransform) {
        instance->transform().SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    }
    return instance;
}

PooledComponent* PooledComponent::Get(Transform* parent, glm::vec3 localPosition,
                                      glm::quat localRotation, bool enable) {
    // Taken without enabling, so that activation can wait until the placement is done.
    PooledComponent* instance = Get(false);
    if (!instance) return nullptr;
    instance->transform().SetParent(parent, false);
    instance->transform().SetLocalPositionAndRotation(localPosition, localRotation);
    if (enable) instance->sceneObject().SetActive(true);
    return instance;
}

}  // namespace bistro::frame
