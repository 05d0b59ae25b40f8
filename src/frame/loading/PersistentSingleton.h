#pragma once
// The rule of the run-wide singletons (loading screen, world index, service start-up): the
// first instance becomes the class-wide Instance and survives scene loads; a later one, such
// as the copy in the next scene's file, destroys its own object at once.
#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace bistro::frame {

// Call from OnCreated. False for a duplicate, whose object is already on its way out.
template <class T>
bool ClaimPersistentInstance(T& self, platform::Ref<T>& instance) {
    platform::Application& app = self.app();
    if (instance && instance.Get() != &self) {
        app.Destroy(&self.sceneObject());
        return false;
    }
    instance = platform::Ref<T>(&self);
    app.KeepAcrossLoads(self.sceneObject());
    return true;
}

// Call from OnDestroyed.
template <class T>
void ReleasePersistentInstance(const T& self, platform::Ref<T>& instance) {
    if (instance.Get() == &self) instance.Reset();
}

}  // namespace bistro::frame
