/*
 * Turns a class name and a method name into a stored call on a live component, using the global
 * class registry.
 */
#include "testkit/Wiring.h"

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace bistro::testkit {

platform::WiredCall CallTo(platform::Component* target, const char* className, const char* method) {
    const platform::ClassInfo* cls = platform::ClassRegistry::Global().Find(className);
    platform::WiredCall call;
    call.object = platform::Ref<platform::SceneObject>(&target->sceneObject());
    call.component = platform::Ref<platform::Component>(target);
    // An unknown class or method leaves this null, while object and component are still filled in.
    call.method = cls ? cls->FindMethod(method) : nullptr;
    return call;
}

}  // namespace bistro::testkit
