#pragma once
// Stations wired to trigger volumes the way level data wires them: by the registry's
// description of the handler, so that whoever reads the call lists sees what a level has.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "testkit/Wiring.h"

namespace bistro::test {

// Appends a call of `target`'s described `method` to `list`; fails the test when the class
// or the method is not described.
template <class L>
void WireCall(L& list, platform::Component* target, const char* className, const char* method) {
    ASSERT_TRUE(testkit::Wire(list, target, className, method)) << className << "." << method;
}

// A trigger box `size` wide (x, z) and 1 m tall standing on the floor under `o`.
inline platform::BoxCollider* AddTriggerBox(platform::SceneObject& o, glm::vec2 size) {
    auto* box = o.AddComponent<platform::BoxCollider>();
    box->size = glm::vec3(size.x, 1.0f, size.y);
    box->center = glm::vec3(0, 0.5f, 0);
    box->isTrigger = true;
    return box;
}

}  // namespace bistro::test
