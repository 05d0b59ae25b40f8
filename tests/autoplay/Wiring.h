#pragma once
// Stations wired to trigger volumes the way level data wires them: by the registry's
// description of the handler, so that whoever reads the call lists sees what a level has.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "platform/core/CallList.h"
#include "platform/core/Describe.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"

namespace bistro::test {

// Appends a call of `target`'s described `method` to `list`.
template <class L>
void WireCall(L& list, platform::Component* target, const char* className, const char* method) {
    const platform::ClassInfo* cls = platform::ClassRegistry::Global().Find(className);
    ASSERT_NE(cls, nullptr) << className;
    platform::WiredCall call;
    call.object = platform::Ref<platform::SceneObject>(&target->sceneObject());
    call.component = platform::Ref<platform::Component>(target);
    call.method = cls->FindMethod(method);
    ASSERT_NE(call.method, nullptr) << className << "." << method;
    list.calls.push_back(call);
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
