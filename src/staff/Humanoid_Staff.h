#pragma once
// A worker: a character walked by navigation. Its kinds run their work loops as sequences
// started whenever the worker's object is activated.
#include <functional>
#include <glm/glm.hpp>

#include "characters/humanoids/Humanoid.h"
#include "characters/humanoids/Movement_NavMesh.h"
#include "platform/core/Reflection.h"

namespace bistro::platform {
class Transform;
}  // namespace bistro::platform

namespace bistro::staff {

class Humanoid_Staff : public characters::Humanoid {
public:
    static constexpr const char* kClassName = "Humanoid_Staff";

    // The navigation movement on the same object, or nullptr when there is none.
    characters::Movement_NavMesh* Movement() {
        return dynamic_cast<characters::Movement_NavMesh*>(GetMovement());
    }

    template <class B>
    static void Describe(B& b) {
        characters::Humanoid::Describe(b);
    }

protected:
    // The steps the work loops are made of; each does nothing without a movement.
    // Stands still: the destination becomes where the worker is.
    void Halt();
    // Heads for `point` (called every frame while going somewhere).
    void HeadFor(glm::vec3 point);
    bool IsWalking();
    // Heads for `spot`; once standing, a turning step toward the way `spot` faces.
    void StandAt(platform::Transform* spot);
    // One cyclic pass over `count` targets starting after `lastIndex`: the index of the first
    // for which `runnable` holds, or -1. Workers take turns this way so none is starved.
    static int NextRunnableTarget(int count, int lastIndex,
                                  const std::function<bool(int)>& runnable);
};

}  // namespace bistro::staff
