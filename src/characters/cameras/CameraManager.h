#pragma once
// A plain camera chaser: after all per-frame updates its object moves toward the transform
// on top of its target stack by a fixed share of the remaining distance each frame. The
// first instance is the class-wide one.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/visual/Camera.h"

namespace bistro::characters {

class CameraManager : public platform::Component {
public:
    static constexpr const char* kClassName = "CameraManager";

    platform::Ref<platform::Camera> cam;
    // fraction [Limit: 0..1]
    float chaseLerpSpeed = 0.1f;  // share of the remaining distance per frame, clamped to [0, 1]
    std::vector<platform::Ref<platform::SceneObject>> targetList;  // a stack: the last is chased

    // The first instance created (while it lives); nullptr when there is none.
    static CameraManager* instance();

    void PushTarget(platform::Transform* target);
    void PopTarget();
    // The top of the stack, or this object's own transform when the stack is empty (no move).
    platform::Transform* CurrentTarget();

    void OnCreated() override;
    void OnDestroyed() override;
    void LateUpdate() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("cam", &CameraManager::cam);
        b.Field("chaseLerpSpeed", &CameraManager::chaseLerpSpeed);
        b.Field("targetList", &CameraManager::targetList);
    }
};

}  // namespace bistro::characters
