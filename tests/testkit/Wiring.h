#pragma once
// Calls wired the way scene data wires them: by the registry's description of a method.
#include "platform/core/CallList.h"

namespace bistro::platform {
class Component;
}

namespace bistro::testkit {

// A call of `method` on `target`, found through the registry; its method is empty when the
// class or the method is not described.
platform::WiredCall CallTo(platform::Component* target, const char* className, const char* method);

// Adds that call to `list`; false when the method is not described.
template <class... A>
bool Wire(platform::CallList<A...>& list, platform::Component* target, const char* className,
          const char* method) {
    platform::WiredCall call = CallTo(target, className, method);
    if (!call.method) return false;
    list.calls.push_back(call);
    return true;
}

}  // namespace bistro::testkit
