#pragma once
// A worker: a character walked by navigation. Its kinds run their work loops as sequences
// started whenever the worker's object is activated.
#include "characters/humanoids/Humanoid.h"
#include "characters/humanoids/Movement_NavMesh.h"
#include "platform/core/Reflection.h"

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
};

}  // namespace bistro::staff
