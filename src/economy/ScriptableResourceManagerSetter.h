#pragma once
// Points a ScriptableResourceManager slot at a manager of this scene when created, and
// clears it again when destroyed if it still points there, so a slot never outlives the
// scene's purse.
#include "economy/ResourceManager.h"
#include "economy/ScriptableResourceManager.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::economy {

class ScriptableResourceManagerSetter : public platform::Component {
public:
    static constexpr const char* kClassName = "ScriptableResourceManagerSetter";
    // Before the components that read the slot when they are created.
    static constexpr int kExecutionOrder = -1000;

    ScriptableResourceManager* slot = nullptr;
    platform::Ref<ResourceManager> resourceManager;

    void OnCreated() override;
    void OnDestroyed() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("slot", &ScriptableResourceManagerSetter::slot);
        b.Field("resourceManager", &ScriptableResourceManagerSetter::resourceManager);
        b.Rule("slot", "must name the slot to set",
               [](const ScriptableResourceManagerSetter& s) { return s.slot != nullptr; });
        b.Rule("resourceManager", "must name the manager to put in the slot",
               [](const ScriptableResourceManagerSetter& s) {
                   return static_cast<bool>(s.resourceManager);
               });
    }
};

}  // namespace bistro::economy
