#pragma once
// A shared slot naming the live ResourceManager that payments and displays use (the
// player's purse of the current world). Scenes point it at their manager at run time (see
// ScriptableResourceManagerSetter); users read it at the moment they pay or earn. It holds a
// handle, so a destroyed manager reads as none.
#include "economy/ResourceManager.h"
#include "frame/events/ScriptableValue.h"
#include "platform/core/Handle.h"

namespace bistro::economy {

class ScriptableResourceManager : public frame::ScriptableValue<platform::Ref<ResourceManager>> {
public:
    static constexpr const char* kClassName = "ScriptableResourceManager";

    ResourceManager* Manager() const { return value.Get(); }
    void SetManager(ResourceManager* manager) { SetValue(platform::Ref<ResourceManager>(manager)); }

    // A data asset cannot name a scene object: the slot has no designer fields.
    template <class B>
    static void Describe(B&) {}
};

}  // namespace bistro::economy
