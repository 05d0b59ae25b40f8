/*
 * Chases the top of a target stack and registers one instance in the application's state, so the
 * lookup belongs to the current application. Pushing and popping only edit the stack; the next
 * late update resolves the top and steps toward it.
 */
#include "characters/cameras/CameraManager.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"

namespace bistro::characters {

using namespace bistro::platform;

namespace {
struct Statics {
    Ref<CameraManager> instance;
};
}  // namespace

CameraManager* CameraManager::instance() {
    if (!Application::HasCurrent()) return nullptr;
    return Application::Current().State<Statics>().instance.Get();
}

void CameraManager::OnCreated() {
    Statics& s = app().State<Statics>();
    if (!s.instance) s.instance = this;
}

void CameraManager::OnDestroyed() {
    Statics& s = app().State<Statics>();
    // Only the registered instance clears the slot, so destroying a later one leaves the first in
    // place.
    if (s.instance.Get() == this) s.instance.Reset();
}

void CameraManager::PushTarget(Transform* target) {
    if (target) targetList.emplace_back(&target->sceneObject());
}

void CameraManager::PopTarget() {
    if (!targetList.empty()) targetList.pop_back();
}

Transform* CameraManager::CurrentTarget() {
    // Targets destroyed while stacked are dropped rather than chased as the origin.
    while (!targetList.empty() && !targetList.back()) targetList.pop_back();
    return targetList.empty() ? &transform() : &targetList.back()->transform();
}

void CameraManager::LateUpdate() {
    const float t = std::clamp(chaseLerpSpeed, 0.0f, 1.0f);
    Transform& self = transform();
    const glm::vec3 from = self.position();
    // At 0.1 and 10 units away, the first step covers 1 unit and the next 0.9.
    self.SetPosition(from + (CurrentTarget()->position() - from) * t);
}

}  // namespace bistro::characters
